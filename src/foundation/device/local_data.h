#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/base/scene_singleton.h"

/// The settings that belong to the device rather than to the account, kept as text in the key-value store.
class LocalData : public SceneSingleton<LocalData> {
public:
    /// The four switches hold 0 for on and 1 for off.
    enum class DataType { None, Scene, BgmOn, SfxOn, RenderScale, Bloom, Fog };

    std::string TypeToKey(DataType type) const;

    void SaveBool(DataType type, bool value);
    void SaveInt(DataType type, int value);
    void SaveInt64(DataType type, int64_t value);
    void SaveFloat(DataType type, float value);
    void SaveString(DataType type, const std::string& value);
    void Save(const std::string& key, const std::string& value);

    /// Throws for a text that is neither "true" nor "false". A number that does not parse yields the default.
    bool LoadBool(DataType type, bool defaultValue = false) const;
    int LoadInt(DataType type, int defaultValue = 0) const;
    int64_t LoadInt64(DataType type, int64_t defaultValue = 0) const;
    float LoadFloat(DataType type, float defaultValue = 0.0f) const;
    std::string LoadString(DataType type, const std::string& defaultValue = {}) const;
    std::string Load(const std::string& key, const std::string& defaultValue = {}) const;

    void RemoveKey(DataType type);

    // A record is a list of numbers under a free key, written "3,17,".
    void SaveRecord(const std::string& record_key, int data);
    void RemoveRecord(const std::string& record_key, int data);
    /// Deletes the list, and for each of its numbers the key that `target_format` makes of it ("Stage_{0}").
    void ClearRecord(const std::string& record_key, const std::string& target_format);

private:
    std::vector<int> LoadRecord(const std::string& record_key) const;
};

/// Leaves a marker in the device settings when a scene event asks for it.
class LocalSaveData : public Component {
public:
    static void Describe(Schema<LocalSaveData>& schema);

    void Save();

private:
    LocalData::DataType eSaveData = LocalData::DataType::None;
};
