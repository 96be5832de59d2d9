#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/services/downloads.h"
#include "platform/services/manifest.h"

/// Downloads what a manifest lists, from the folder in which the manifest lies. Without an address there is nothing to
/// download.
class HttpDownloads final : public Downloads, public Tracked {
public:
    /// Lays the cache, a folder inside `folder`, over the content.
    HttpDownloads(std::string manifestAddress, const std::filesystem::path& folder, int timeoutSeconds);

    Operation<bool> Initialize() override;
    Operation<int64_t> DownloadSize(std::string key) override;
    Operation<bool> Download(std::string key) override;
    Operation<bool> ClearCache(std::string key) override;

private:
    struct Job;

    /// Runs `work(operation)` once the manifest is there; fails the operation without one, or when `work` throws.
    template <class T, class Work>
    Operation<T> WithManifest(Work work);

    std::vector<ManifestEntry> Missing(const std::string& key) const;
    void FetchNext(const std::shared_ptr<Job>& job);
    void Follow(const std::shared_ptr<Job>& job, const Operation<std::string>& request);
    void Stage(Job& job, const Operation<std::string>& request) const;
    void Commit(const Job& job) const;

    std::string m_manifestAddress;
    std::filesystem::path m_cache;
    std::filesystem::path m_staging;  // where checked files wait for the rest of their download
    int m_timeoutSeconds;
    std::optional<Operation<bool>> m_initialization;
    std::optional<std::vector<ManifestEntry>> m_manifest;
    int m_jobCount = 0;
};
