/*
 * Keeps device settings as text in the key-value store. The typed savers turn a value into text
 * and pass it through SaveString to Save; the typed loaders come back through LoadString and Load
 * and then parse. A StoreError is logged and swallowed both ways, so a caller carries on with its
 * default or an unsaved change. Records use the same Load and Save under keys that the caller
 * picks.
 */
#include "foundation/device/local_data.h"

#include <cctype>
#include <charconv>

#include "platform/core/log.h"
#include "platform/services/services.h"

namespace {

/// Numbers are written and read the same way in every locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    // The whole text has to be one number in range: "12x", " 12" and an overflowing value give
    // nothing. The finite check turns away "inf" and "nan", which from_chars accepts for a float.
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(static_cast<double>(value))) return std::nullopt;
    return value;
}

/// A setting that cannot be stored must not stop the code that is applying it.
template <class Change>
void ChangeStore(const std::string& key, Change change) {
    try {
        change(services::store());
    } catch (const StoreError& error) {
        Log::Warning("The setting {} was not saved: {}", key, error.what());
    }
}

void Remove(const std::string& key) {
    ChangeStore(key, [&](KeyValueStore& store) { store.Remove(key); });
}

// Each number gets its comma, the last one too, because LoadRecord takes only numbers that a comma
// follows.
std::string RecordText(const std::vector<int>& numbers) {
    std::string text;
    for (const int number : numbers) text += fmt::format("{},", number);
    return text;
}

}  // namespace

std::string LocalData::TypeToKey(DataType type) const {
    return "LocalData_" + EnumName(type);
}

void LocalData::SaveBool(DataType type, bool value) {
    SaveString(type, value ? "True" : "False");
}

void LocalData::SaveInt(DataType type, int value) {
    SaveString(type, std::to_string(value));
}

void LocalData::SaveInt64(DataType type, int64_t value) {
    SaveString(type, std::to_string(value));
}

// fmt writes the shortest text that reads back as the same float, so 0.1f is kept as "0.1".
void LocalData::SaveFloat(DataType type, float value) {
    SaveString(type, fmt::format("{}", value));
}

void LocalData::SaveString(DataType type, const std::string& value) {
    Save(TypeToKey(type), value);
}

void LocalData::Save(const std::string& key, const std::string& value) {
    ChangeStore(key, [&](KeyValueStore& store) { store.Set(key, value); });
}

// The default goes in as text and passes the same check as a stored value. Case is ignored, so
// "TRUE" is accepted.
bool LocalData::LoadBool(DataType type, bool defaultValue) const {
    std::string text = LoadString(type, defaultValue ? "True" : "False");
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text != "true" && text != "false") {
        throw std::runtime_error(fmt::format("{} holds neither true nor false", TypeToKey(type)));
    }
    return text == "true";
}

// A missing key, a failed read and a malformed text all end in the default.
int LocalData::LoadInt(DataType type, int defaultValue) const {
    return ParseNumber<int>(LoadString(type)).value_or(defaultValue);
}

int64_t LocalData::LoadInt64(DataType type, int64_t defaultValue) const {
    return ParseNumber<int64_t>(LoadString(type)).value_or(defaultValue);
}

float LocalData::LoadFloat(DataType type, float defaultValue) const {
    return ParseNumber<float>(LoadString(type)).value_or(defaultValue);
}

std::string LocalData::LoadString(DataType type, const std::string& defaultValue) const {
    return Load(TypeToKey(type), defaultValue);
}

std::string LocalData::Load(const std::string& key, const std::string& defaultValue) const {
    try {
        return services::store().Get(key).value_or(defaultValue);
    } catch (const StoreError& error) {
        Log::Warning("The setting {} was not read: {}", key, error.what());
        return defaultValue;
    }
}

void LocalData::RemoveKey(DataType type) {
    Remove(TypeToKey(type));
}

void LocalData::SaveRecord(const std::string& record_key, int data) {
    std::vector<int> numbers = LoadRecord(record_key);
    if (std::ranges::count(numbers, data) > 0) return;
    numbers.push_back(data);
    Save(record_key, RecordText(numbers));
}

void LocalData::RemoveRecord(const std::string& record_key, int data) {
    std::vector<int> numbers = LoadRecord(record_key);
    // Writes only if something was erased. Taking out the last number leaves the key with an empty
    // list.
    if (std::erase(numbers, data) > 0) Save(record_key, RecordText(numbers));
}

void LocalData::ClearRecord(const std::string& record_key, const std::string& target_format) {
    // The list is read before anything is removed, and its own key goes last, since it alone names
    // the others.
    for (const int number : LoadRecord(record_key)) Remove(FormatText(target_format, number));
    Remove(record_key);
}

std::vector<int> LocalData::LoadRecord(const std::string& record_key) const {
    const std::string text = Load(record_key);
    std::vector<int> numbers;
    // For "3,17," the commas at 1 and 4 yield 3 and 17, and the search from 5 ends the loop. A
    // piece that does not parse is skipped.
    for (size_t begin = 0, end = 0; (end = text.find(',', begin)) != std::string::npos; begin = end + 1) {
        if (const auto number = ParseNumber<int>(text.substr(begin, end - begin))) numbers.push_back(*number);
    }
    return numbers;
}

void LocalSaveData::Describe(Schema<LocalSaveData>& schema) {
    schema.Required("eSaveData", &LocalSaveData::eSaveData);
    schema.Command("Save", &LocalSaveData::Save);
}

// The marker is stored as "True", so LoadBool can read it, while LoadInt would give its default.
void LocalSaveData::Save() {
    LocalData::Instance()->SaveBool(eSaveData, true);
}
