#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/services/downloads.h"
#include "platform/services/manifest.h"

/// Downloads what a manifest lists, from the folder in which the manifest lies. Without an address there is nothing to
/// download. What was downloaded before is used only while the manifest of this start lists it as it is.
class HttpDownloads final : public Downloads, public Tracked {
public:
    struct Source {
        std::string manifestAddress;
        std::string publicKey;  // PEM; when set, the manifest must be signed with it
    };

    /// The cache is a folder inside `folder`. It is laid over the content once a manifest has been read.
    HttpDownloads(Source source, const std::filesystem::path& folder, int timeoutSeconds);

    Operation<bool> Initialize() override;
    Operation<int64_t> DownloadSize(std::string key) override;
    Operation<bool> Download(std::string key) override;
    Operation<bool> ClearCache(std::string key) override;
    bool Discard() override;

private:
    struct Job;

    /// Runs `work(operation)` once the manifest is there; fails the operation without one, or when `work` throws.
    template <class T, class Work>
    Operation<T> WithManifest(Work work);

    void Accept(const std::string& manifest, const std::string& signature);
    /// Deletes from the cache whatever the manifest does not list as it is, and puts the rest to use.
    void Prune();
    std::vector<ManifestEntry> Missing(const std::string& key) const;
    void FetchNext(const std::shared_ptr<Job>& job);
    void Follow(const std::shared_ptr<Job>& job, const Operation<std::string>& request);
    void Stage(Job& job, const Operation<std::string>& request) const;
    void Commit(const Job& job) const;

    std::string m_manifestAddress;
    std::string m_publicKey;
    std::filesystem::path m_cache;
    std::filesystem::path m_staging;  // where checked files wait for the rest of their download
    int m_timeoutSeconds;
    std::optional<Operation<bool>> m_initialization;
    std::optional<std::vector<ManifestEntry>> m_manifest;
    int m_jobCount = 0;
    bool m_overlaid = false;
};
