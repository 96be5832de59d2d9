#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle_ui/hud/text_writer.h"
#include "foundation/base/scene_component.h"

class AudioSource;

/// A speech bubble at a screen point. A line asked for while another is being typed completes that one first.
/// Given a speaker, it stands over his head, or under his feet where the screen has no room above, and follows him;
/// of its places it takes the one that hides least of the figures it is told to keep clear.
class Dialog : public SceneComponent {
public:
    static void Describe(Schema<Dialog>& schema);
    void Validate() const override;

    /// The next lines are spoken by `speaker`; `keepClear` are the other figures in the scene, the speaker aside.
    void Follow(Ref<Transform> speaker, std::vector<Ref<Transform>> keepClear);

    /// Types the text, and calls back when it is complete.
    void SetData(const Vector3& pos, std::string_view text, Callback<> callback);
    void SetDataLoclize(const Vector3& pos, std::string_view key, Callback<> callback);
    /// Shows the text at once.
    void SetData(const Vector3& pos, std::string_view text);
    void SaveDataLoclize(std::string_view /*key*/, std::string_view /*text*/) {}

private:
    struct Place {
        bool below = false;
        float shift = 0.0f;  // of the body from the tail, sideways
    };

    void LateUpdate() override;
    void OnDisable() override;
    /// Puts the tail at `pos` and the body beside it as `place` says.
    void Put(const Vector3& pos, Place place);
    /// Stands over or under the speaker; with `choose`, in the place that hides least.
    void FollowSpeaker(bool choose);
    Rect BodyAt(Vector2 tip, Place place) const;

    Ref<Text> StoryText;
    Ref<RectTransform> m_body;  // slides sideways to stay on the screen, while the tail stays on the speaker
    Ref<RectTransform> m_tail;
    Ref<Transform> m_speaker;
    std::vector<Ref<Transform>> m_keepClear;
    Place m_place;
    Ref<AudioSource> typintgAudio;
    std::string strText;
    TextWriter::Writer textWriteSingle;
};
