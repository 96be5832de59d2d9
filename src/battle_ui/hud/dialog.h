#pragma once

#include <string>
#include <string_view>

#include "battle_ui/hud/text_writer.h"
#include "foundation/base/scene_component.h"

class AudioSource;

/// A speech bubble at a screen point. A line asked for while another is being typed completes that one first.
class Dialog : public SceneComponent {
public:
    static void Describe(Schema<Dialog>& schema);
    void Validate() const override;

    /// Types the text, and calls back when it is complete.
    void SetData(const Vector3& pos, std::string_view text, Callback<> callback);
    void SetDataLoclize(const Vector3& pos, std::string_view key, Callback<> callback);
    /// Shows the text at once.
    void SetData(const Vector3& pos, std::string_view text);
    void SaveDataLoclize(std::string_view /*key*/, std::string_view /*text*/) {}

private:
    Ref<Text> StoryText;
    Ref<RectTransform> m_body;  // slides sideways to stay on the screen, while the tail stays on the speaker
    Ref<AudioSource> typintgAudio;
    std::string strText;
    TextWriter::Writer textWriteSingle;
};
