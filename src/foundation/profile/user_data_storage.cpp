#include "foundation/account/account_check.h"
#include "foundation/account/account_stream.h"
#include "foundation/device/localize_manager.h"
#include "foundation/device/save_warning.h"
#include "foundation/profile/user_data.h"
#include "foundation/table/data_table_helper.h"
#include "platform/core/log.h"
#include "platform/services/services.h"

namespace {

/// Null, with the reason in the log, when the text is not a record that the game can run on.
std::shared_ptr<AccountData> UsableRecord(std::string_view text, std::string_view origin) {
    try {
        auto account = std::make_shared<AccountData>(account_stream::ReadText(text));
        CheckAccount(*account);
        return account;
    } catch (const std::runtime_error& error) {
        Log::Warning("The {} account cannot be used: {}", origin, error.what());
        return nullptr;
    }
}

/// Copies the stored text to "accountData.unreadable.1", or to the next number that is free.
void SetStoredTextAside() {
    KeyValueStore& store = services::store();
    const std::optional<std::string> text = store.Get(UserData::kRecordKey);
    if (!text) return;
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("{}.unreadable.{}", UserData::kRecordKey, number);
        const std::optional<std::string> earlier = store.Get(key);
        if (earlier && earlier != text) continue;
        store.Set(key, *text);
        Log::Warning("The stored account is kept under \"{}\"", key);
        return;
    }
}

}  // namespace

AccountData& UserData::User() {
    if (!s_AccountData) Init(false);
    if (!s_AccountData) throw std::logic_error("there is no account: its set-up has failed");
    return *s_AccountData;
}

void UserData::Init(bool /*isRemove*/) {
    if (s_bInit) return;
    if (!DataTableHelper::IsReady()) throw std::logic_error("the account is used before the data table is loaded");
    s_bInit = true;

    try {
        if (!s_AccountData) s_AccountData = ReadStoredRecord();
    } catch (const StoreError&) {
        s_bInit = false;  // nothing is played, or saved, over a record that could not be read
        throw;
    }
    if (!s_AccountData) {
        s_AccountData = std::make_shared<AccountData>();
        InitEquipItem();
        Save();
    }
    SetUpProfile();
}

std::shared_ptr<AccountData> UserData::ReadStoredRecord() {
    const std::optional<std::string> text = services::store().Get(kRecordKey);
    if (!text) return nullptr;
    if (auto account = UsableRecord(*text, "stored")) return account;
    s_RecordSetAside = s_StoredTextToKeep = true;
    return nullptr;
}

void UserData::SetUpProfile() {
    SetStatInit();
    SetNormalDungeonChapter(User().SelectChapter);
    for (const InAppStoreEntity& offer : DataTableHelper::GetlistInApp()) {
        if (offer.PurchType == ePurchaseType::SKIN && offer.PriceType != ePriceType::DIAMOND) BuySkin(offer.SkinID);
    }
}

bool UserData::TakeRecordSetAside() {
    return std::exchange(s_RecordSetAside, false);
}

void UserData::Save() {
    if (!s_AccountData) return;
    try {
        // No save succeeds until the unusable record has its copy.
        if (s_StoredTextToKeep) SetStoredTextAside();
        s_StoredTextToKeep = false;
        services::store().Set(kRecordKey, account_stream::WriteText(*s_AccountData));
    } catch (const StoreError& error) {
        // Nothing is lost yet: the next save tries again.
        Log::Warning("The account was not saved: {}", error.what());
        const Ref<LocalizeManager> words = LocalizeManager::Instance();
        SaveWarning::Show(
            FormatText(words->GetUIValue("UI_SAVE_FAILED"), words->GetUIValue(SaveWarning::CauseKey(error.cause()))));
    }
}

void UserData::SaveCloud() {
    if (!s_AccountData) return;
    services::cloud().SetString(kCloudVariable, account_stream::WriteText(*s_AccountData));
    services::cloud().Save();
}

bool UserData::IsUsableRecord(std::string_view text) {
    return UsableRecord(text, "cloud") != nullptr;
}

bool UserData::LoadCloud(std::string_view keyValue) {
    std::shared_ptr<AccountData> account = UsableRecord(keyValue, "cloud");
    if (!account) return false;
    Init(false);  // an unusable stored record is set aside before this one can be saved over it
    s_AccountData = std::move(account);
    SetUpProfile();
    return true;
}
