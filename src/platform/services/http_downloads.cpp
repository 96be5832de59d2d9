/*
 * Keeps a folder of downloaded files in step with a manifest fetched over HTTP. Initialize fetches
 * the manifest, and its signature when a key is set; Accept checks and parses it, and Prune clears
 * the cache of what no longer fits. The public requests by key pass through WithManifest, which
 * holds them back until that attempt is over. A download then runs as a Job: FetchNext requests
 * one file, Follow polls it each frame, Stage verifies and stores it, and Commit moves the
 * complete set into the cache. Errors travel as exceptions up to the nearest step that owns an
 * operation, which fails it.
 */
#include "platform/services/http_downloads.h"

#include <set>

#include "platform/content/catalogue.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/services/http.h"
#include "platform/services/later.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kMaxManifestBytes = int64_t{4} * 1024 * 1024;
constexpr int64_t kMaxSignatureBytes = 1024;

int64_t TotalSize(std::span<const ManifestEntry> entries) {
    int64_t total = 0;
    for (const ManifestEntry& entry : entries) total += entry.size;
    return total;
}

}  // namespace

// Shared by the callbacks of one download. When the last of them lets go, after success, failure
// or abandonment, the staging folder is deleted with whatever is left in it.
struct HttpDownloads::Job {
    ~Job() {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
    }

    Operation<bool> operation;
    std::vector<ManifestEntry> files;
    fs::path staging;
    // Both the number of files staged and the index in `files` of the one being fetched; equal to
    // files.size() when all are there.
    size_t staged = 0;
};

HttpDownloads::HttpDownloads(Source source, const fs::path& folder, int timeoutSeconds)
    : m_manifestAddress(std::move(source.manifestAddress)),
      m_publicKey(std::move(source.publicKey)),
      m_cache(folder / "content"),
      m_staging(folder / "staging"),
      m_timeoutSeconds(timeoutSeconds) {
    if (m_manifestAddress.empty()) return;
    std::error_code ignored;
    fs::remove_all(m_staging, ignored);  // left by a process that was killed
}

Operation<bool> HttpDownloads::Initialize() {
    // Calls made while an attempt is running share its operation. After an attempt that brought no
    // manifest, a new call tries again.
    if (m_initialization && !m_initialization->IsDone()) return *m_initialization;
    // An empty manifest stands for "nothing to download": sizes are 0 and downloads succeed
    // without a request.
    if (m_manifestAddress.empty()) m_manifest.emplace();
    if (m_manifest) return SucceedLater(true);

    Operation<bool> initialization = m_initialization.emplace();
    // The signature, when one is needed, lies beside the manifest.
    const auto finish = [this, initialization](const Operation<std::string>& manifest,
                                               const Operation<std::string>* signature) {
        // Filesystem errors derive from std::runtime_error too, so trouble with the cache also
        // ends here.
        try {
            if (!manifest.Succeeded()) throw std::runtime_error(manifest.error());
            if (signature && !signature->Succeeded()) throw std::runtime_error(signature->error());
            Accept(manifest.result(), signature ? signature->result() : std::string());
        } catch (const std::runtime_error& error) {
            Log::Warning("The list of downloads was not read: {}", error.what());
        }
        // Succeeds even when the manifest could not be had. Whether it is there shows in
        // m_manifest, which WithManifest checks.
        initialization.Succeed(true);
    };
    const auto fetched = [this, finish](const Operation<std::string>& manifest) {
        // With a key set, a null signature accompanies only a failed manifest, which `finish`
        // rejects before Accept is reached.
        if (m_publicKey.empty() || !manifest.Succeeded()) return finish(manifest, nullptr);
        http::Get(m_manifestAddress + ".sig", {kMaxSignatureBytes, m_timeoutSeconds})
            .OnCompleted(Bind(
                this, [finish, manifest](const Operation<std::string>& signature) { finish(manifest, &signature); }));
    };
    http::Get(m_manifestAddress, {kMaxManifestBytes, m_timeoutSeconds}).OnCompleted(Bind(this, fetched));
    return initialization;
}

void HttpDownloads::Accept(const std::string& manifest, const std::string& signature) {
    const std::string origin = http::Printable(m_manifestAddress);
    // The check covers the text exactly as received and comes before parsing, so an unsigned
    // manifest never reaches m_manifest.
    if (!m_publicKey.empty() && !IsSignedBy(manifest, signature, m_publicKey)) {
        throw std::runtime_error(fmt::format("{}: it is not signed with the configured key", origin));
    }
    m_manifest = ParseManifest(manifest, origin);
    Prune();
}

void HttpDownloads::Prune() {
    std::set<fs::path> listed;
    for (const ManifestEntry& entry : *m_manifest) {
        const fs::path cached = m_cache / entry.path;
        // A file of the right name but with other contents is not kept; it falls among the
        // unlisted ones below.
        if (fs::is_regular_file(cached) && entry.Verifies(files::Read(cached))) listed.insert(cached);
    }
    std::error_code error;
    // Collected first and deleted afterwards, so that the folder does not change under the
    // iterator. If there is no cache folder yet, `error` is set and the loop is skipped.
    std::vector<fs::path> unlisted;
    for (auto file = fs::recursive_directory_iterator(m_cache, error); !error && file != fs::end(file);
         file.increment(error)) {
        if (!file->is_directory() && !listed.contains(file->path())) unlisted.push_back(file->path());
    }
    for (const fs::path& file : unlisted) {
        Log::Debug("{} is no longer listed, and is deleted", file.string());
        fs::remove(file, error);
    }
    // Comes after the deletions, so that outdated files are gone before the cache is laid over the
    // content.
    if (!std::exchange(m_overlaid, true)) content::Overlay(m_cache);
}

bool HttpDownloads::Discard() {
    std::error_code error;
    bool held = false;
    for (auto file = fs::recursive_directory_iterator(m_cache, error); !error && file != fs::end(file);
         file.increment(error)) {
        // Only regular files count; a cache of empty folders is treated as holding nothing.
        held = held || file->is_regular_file();
    }
    if (!held) return false;
    Log::Warning("The downloaded content in {} is deleted", m_cache.string());
    fs::remove_all(m_cache, error);
    return true;
}

template <class T, class Work>
Operation<T> HttpDownloads::WithManifest(Work work) {
    // A server that has just failed to answer is not waited for a second time.
    const bool tried = m_initialization && m_initialization->IsDone();
    Operation<T> operation;
    (tried ? SucceedLater(true) : Initialize()).OnCompleted(Bind(this, [this, operation, work](const Operation<bool>&) {
        // The outcome of Initialize is ignored, as it succeeds even without a manifest.
        if (!m_manifest) return operation.Fail(fmt::format("{} could not be read", http::Printable(m_manifestAddress)));
        try {
            work(operation);
        } catch (const std::runtime_error& error) {
            // This catches only what `work` throws before it returns. The later frames of a
            // download run outside it, so Follow has a handler of its own.
            Log::Warning("The download cache cannot be used: {}", error.what());
            operation.Fail(error.what());
        }
    }));
    return operation;
}

Operation<int64_t> HttpDownloads::DownloadSize(std::string key) {
    // Counts whole files: if a key matches files of 300 and 100 bytes and the larger is cached
    // intact, the size is 100.
    return WithManifest<int64_t>(
        [this, key](const Operation<int64_t>& size) { size.Succeed(TotalSize(Missing(key))); });
}

Operation<bool> HttpDownloads::Download(std::string key) {
    return WithManifest<bool>([this, key](const Operation<bool>& download) {
        const auto job = std::make_shared<Job>();
        job->operation = download;
        job->files = Missing(key);
        // A folder for each job keeps overlapping downloads apart, since the end of one deletes
        // its folder.
        job->staging = m_staging / std::to_string(++m_jobCount);
        FetchNext(job);
    });
}

Operation<bool> HttpDownloads::ClearCache(std::string key) {
    return WithManifest<bool>([this, key](const Operation<bool>& clearing) {
        for (const ManifestEntry& entry : *m_manifest) {
            // Removing a file that is not there is no error. The entries stay in the manifest, so
            // the files can be downloaded again.
            if (entry.Matches(key)) fs::remove(m_cache / entry.path);
        }
        clearing.Succeed(true);
    });
}

// A cached file that fails verification counts as missing. Each matching file that exists is read
// in full, so the cost grows with the cache.
std::vector<ManifestEntry> HttpDownloads::Missing(const std::string& key) const {
    std::vector<ManifestEntry> missing;
    for (const ManifestEntry& entry : *m_manifest) {
        if (!entry.Matches(key)) continue;
        const fs::path cached = m_cache / entry.path;
        if (!fs::is_regular_file(cached) || !entry.Verifies(files::Read(cached))) missing.push_back(entry);
    }
    return missing;
}

void HttpDownloads::FetchNext(const std::shared_ptr<Job>& job) {
    // Also true at once for a job without files, which then succeeds with nothing to commit.
    if (job->staged == job->files.size()) {
        Commit(*job);
        return job->operation.Succeed(true);
    }
    const ManifestEntry& entry = job->files[job->staged];
    // The listed size is the limit, so a longer body is refused during the transfer.
    Follow(job, http::Get(http::Beside(m_manifestAddress, entry.path), {entry.size, m_timeoutSeconds}));
}

void HttpDownloads::Follow(const std::shared_ptr<Job>& job, const Operation<std::string>& request) {
    if (!request.IsDone()) {
        // With files of 300 and 100 bytes, the first staged and the second half received, this is
        // 300 + 50, and the progress 350 / 400 = 0.875.
        const float received = static_cast<float>(TotalSize(std::span(job->files).first(job->staged))) +
                               static_cast<float>(job->files[job->staged].size) * request.progress();
        job->operation.progress(received / static_cast<float>(std::max<int64_t>(TotalSize(job->files), 1)));
        // The posted callback holds the job, and so keeps its staging folder alive until the next
        // frame.
        return frame_loop::Post(Callback<>(Bind(this, [this, job, request] { Follow(job, request); })));
    }
    try {
        Stage(*job, request);
        FetchNext(job);
    } catch (const std::runtime_error& error) {
        Log::Warning("A download failed: {}", error.what());
        job->operation.Fail(error.what());
    }
}

void HttpDownloads::Stage(Job& job, const Operation<std::string>& request) const {
    const ManifestEntry& entry = job.files[job.staged];
    if (!request.Succeeded()) throw std::runtime_error(request.error());
    // Verified before it is written, and counted only after the write, so `staged` never includes
    // a file that failed.
    if (!entry.Verifies(request.result())) {
        throw std::runtime_error(fmt::format("{} differs from what the manifest promises", entry.path));
    }
    files::Write(job.staging / entry.path, request.result());
    ++job.staged;
}

void HttpDownloads::Commit(const Job& job) const {
    // Whatever needs room on the disk comes before the first file is put to use.
    for (const ManifestEntry& entry : job.files) fs::create_directories((m_cache / entry.path).parent_path());
    // A rename replaces a damaged file of the same name, but cannot cross file systems, so staging
    // and cache must share one. If one fails, the files already moved stay, and Missing leaves
    // them out next time.
    for (const ManifestEntry& entry : job.files) fs::rename(job.staging / entry.path, m_cache / entry.path);
}
