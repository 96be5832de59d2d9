/*
 * A loopback server publishes a manifest and its files, and the tests ask the download service for
 * sizes and downloads as a starting game would. Restart begins a new start over the same data
 * folder, so what the cache keeps and what it may use can be told apart. The manifest decides what
 * counts: it must arrive whole, be well formed, carry a valid signature if a key is configured,
 * and name only paths inside the cache. Faults in the served files must leave nothing on disk.
 */
#include <openssl/evp.h>
#include <openssl/pem.h>

#include "platform/services/base64.h"
#include "support/online_test.h"

namespace {

using Fault = LoopbackServer::Fault;
using testing::HasSubstr;

constexpr AssetKind kNotes{"notes", ".txt"};

class DownloadsTest : public OnlineTest {
protected:
    DownloadsTest() {
        // The sizes asserted later come from here: 5 bytes for "first" and 1,000,000 for the large
        // file, 1,000,005 together.
        Publish({{"notes/a.txt", "first"}, {"notes/b.txt", m_large}});
        ConfigureDownloads();
    }

    // A failed operation becomes -1, which no real size can be, so refusals compare as plain
    // numbers. Asking for the size also makes the service read the manifest, and some tests call
    // this for that effect alone.
    static int64_t SizeOf(const std::string& key) {
        const Operation<int64_t> size = Finished(services::downloads().DownloadSize(key));
        return size.Succeeded() ? size.result() : -1;
    }
    static Operation<bool> Download() { return Finished(services::downloads().Download("Sound")); }

    int FilesOnDisk() const {
        const std::filesystem::path folder = dataFolder() / "downloads";
        // Iterating over a folder that does not exist would throw, and before the first download
        // there may be none.
        if (!std::filesystem::exists(folder)) return 0;
        return std::ranges::count_if(std::filesystem::recursive_directory_iterator(folder),
                                     [](const auto& entry) { return entry.is_regular_file(); });
    }

    const std::string m_large = std::string(1'000'000, 'b');
};

TEST_F(DownloadsTest, FetchesOnlyWhatIsMissingAndPutsItBeforeTheShippedContent) {
    EXPECT_EQ(SizeOf("Sound"), 1'000'005);
    EXPECT_EQ(SizeOf("a"), 5);
    EXPECT_EQ(SizeOf("Other"), 0);
    ASSERT_TRUE(Download().Succeeded());
    EXPECT_EQ(files::Read(content::Require(kNotes, "b").path), m_large);

    Publish({{"notes/a.txt", "second"},
             {"notes/b.txt", m_large},
             {"pictures/title/logo.svg", "new"},
             {"notes/c d.txt", ""}});
    // The client asks for a space as %20, so the body is served under that address as well.
    server.Serve("live/notes/c%20d.txt", "");
    Restart();
    // Only what changed or is new counts: 6 bytes for "second", 3 for "new" and none for the empty
    // file. The large file is already cached with the same bytes.
    EXPECT_EQ(SizeOf("Sound"), 9);
    ASSERT_TRUE(Download().Succeeded());
    EXPECT_EQ(files::Read(content::Require(kNotes, "a").path), "second");
    EXPECT_EQ(files::Read(content::Require({"pictures", ".svg"}, "title/logo").path), "new");

    // The changed text has the same length as the cached one, so only a comparison of the content
    // can notice it.
    files::Write(content::Require(kNotes, "a").path, "Second");
    EXPECT_EQ(SizeOf("Sound"), 6) << "a cached file that was changed is fetched again";

    EXPECT_TRUE(Finished(services::downloads().ClearCache("Sound")).Succeeded());
    EXPECT_EQ(FilesOnDisk(), 0);
}

TEST_F(DownloadsTest, WhatWasDownloadedIsUsedOnlyWhileTheManifestOfThisStartListsIt) {
    ASSERT_TRUE(Download().Succeeded());
    const auto cached = [] {
        const std::optional<AssetFile> file = content::Locate(kNotes, "a");
        return file && file->path.string().find("downloads") != std::string::npos;
    };
    // Each start passes through the same two states: first nothing cached is used, then asking for
    // a size reads the manifest. The checks after a call therefore see what that manifest allows.
    const auto started = [&] {
        Restart();
        EXPECT_FALSE(cached()) << "nothing is used before the manifest has been read";
        SizeOf("Sound");
    };

    started();
    EXPECT_TRUE(cached());
    EXPECT_EQ(FilesOnDisk(), 2);

    // The files of the last download are still on disk, but a manifest cut off on its way cannot
    // vouch for them.
    server.Serve("live/manifest.json", "{}", Fault::CutOff);
    started();
    EXPECT_FALSE(cached()) << "without a manifest";

    Publish({{"notes/b.txt", m_large}});
    started();
    EXPECT_FALSE(cached()) << "no longer listed";
    // The file that the manifest dropped has also been removed from disk; the large one stays.
    EXPECT_EQ(FilesOnDisk(), 1);
    Publish({{"notes/a.txt", "first, changed"}, {"notes/b.txt", m_large}});
    started();
    EXPECT_FALSE(cached()) << "listed with other bytes";
}

TEST_F(DownloadsTest, AManifestThatTheConfiguredKeyDidNotSignIsRefused) {
    // OpenSSL hands out the new key through a pointer, and the returned unique_ptr takes ownership
    // of it.
    const auto makeKey = [] {
        EVP_PKEY* key = nullptr;
        const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
            EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
        EVP_PKEY_keygen_init(context.get());
        EVP_PKEY_keygen(context.get(), &key);
        return std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>(key, &EVP_PKEY_free);
    };
    const auto publicPem = [](EVP_PKEY* key) {
        const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PUBKEY(out.get(), key);
        char* bytes = nullptr;
        // The bytes belong to the BIO and go with it, so they are copied into a string before it
        // is freed.
        const long size = BIO_get_mem_data(out.get(), &bytes);
        return std::string(bytes, size);
    };
    const auto sign = [](EVP_PKEY* key, std::string_view text) {
        // An Ed25519 signature is 64 bytes long. The algorithm does its own hashing, so no digest
        // is named and the whole text is signed in one call.
        std::string signature(64, '\0');
        size_t size = signature.size();
        const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key);
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(text.data()), text.size());
        return base64::Encode(signature) + "\n";
    };
    const auto ours = makeKey();
    const auto theirs = makeKey();
    std::string pem = publicPem(ours.get());
    // The key goes into a YAML block, whose lines need an indent of two. Every line break but the
    // last gets two spaces after it, and the step of 3 skips the break and the spaces just
    // inserted. The first line gets its indent from the format string below.
    for (size_t at = 0; (at = pem.find('\n', at)) != std::string::npos && at + 1 < pem.size(); at += 3) {
        pem.replace(at, 1, "\n  ");
    }
    // Publish returns the manifest's text, which must be signed exactly as it is served; one case
    // adds a single space to show that this breaks the signature.
    const std::string manifest = Publish({{"notes/a.txt", "first"}, {"notes/b.txt", m_large}});
    Configure(
        fmt::format("downloadManifest: '{}'\nmanifestPublicKey: |\n  {}", server.Address("live/manifest.json"), pem));
    ASSERT_EQ(services::settingsError(), "");

    // The case without a signature has to come first, because a signature once served stays on the
    // server for later rounds.
    const struct {
        std::optional<std::string> signature;
        bool accepted;
    } cases[] = {
        {std::nullopt, false}, {sign(theirs.get(), manifest), false}, {sign(ours.get(), manifest + " "), false},
        {"not Base64", false}, {sign(ours.get(), manifest), true},
    };
    for (const auto& [signature, accepted] : cases) {
        if (signature) server.Serve("live/manifest.json.sig", *signature);
        Restart();
        EXPECT_EQ(SizeOf("Sound"), accepted ? 1'000'005 : -1) << signature.value_or("none");
    }
}

TEST_F(DownloadsTest, OneBadFileKeepsTheWholeDownloadOutOfUse) {
    const struct {
        std::string body;
        Fault fault;
        const char* reason;
    } cases[] = {
        {m_large, Fault::CutOff, "partial file"},
        {std::string(m_large.size(), 'x'), Fault::None, "differs from what the manifest promises"},
        {"short", Fault::None, "differs from what the manifest promises"},
        {m_large + "and more", Fault::None, "larger than expected"},
    };
    for (const auto& [body, fault, reason] : cases) {
        server.Serve("live/notes/b.txt", body, fault);
        EXPECT_THAT(Download().error(), HasSubstr(reason));
        EXPECT_EQ(FilesOnDisk(), 0) << reason;
    }
}

TEST_F(DownloadsTest, AServerThatStallsTimesOut) {
    Publish({{"notes/a.txt", "1234"}});
    server.Serve("live/notes/a.txt", "1234", Fault::Stall);
    ConfigureDownloads(1);

    const Operation<bool> download = services::downloads().Download("Sound");
    // Progress of 0.5 is two of the four bytes, so the server stalls in the middle of a body and
    // not before the answer begins.
    EXPECT_TRUE(WaitFor([&] { return download.progress() == 0.5f; }));
    EXPECT_THAT(Finished(download).error(), HasSubstr("Timeout"));
    EXPECT_EQ(FilesOnDisk(), 0);
}

TEST_F(DownloadsTest, AManifestThatLeavesTheCacheIsRefused) {
    const std::string outside = (dataFolder() / "outside.txt").string();
    // The paths climb out of the folder, are absolute, or name no file at all. Refusing them has
    // to happen while the manifest is read, since asking for the size fails already.
    for (const std::string path :
         {"../../../outside.txt", "notes/../../x", outside.c_str(), "", ".", "a/", "..\\u0000/x"}) {
        Publish({{path, "evil"}});
        Restart();
        EXPECT_EQ(SizeOf("Sound"), -1) << path;
        EXPECT_FALSE(Download().Succeeded()) << path;
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
}

TEST_F(DownloadsTest, AMalformedManifestIsRefused) {
    // The texts fail at different depths: no JSON, a list that is a number, an entry without its
    // fields, and an entry with a negative size and an empty checksum.
    for (const char* manifest : {"<html>", R"({"files": 3})", R"({"files": [{"path": "a"}]})",
                                 R"({"files": [{"path": "a", "size": -1, "sha256": "", "labels": []}]})"}) {
        server.Serve("live/manifest.json", manifest);
        Restart();
        EXPECT_EQ(SizeOf("Sound"), -1) << manifest;
    }
}

}  // namespace
