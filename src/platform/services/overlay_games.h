#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/services/cloud.h"

class Button;
class Image;
class Text;

/// One line of an overlay: an achievement, or the player's score on a board.
struct GameRecord {
    std::string id;
    std::string name;  // as the player reads it
    int64_t value = 0;
    int64_t goal = 0;  // 0 for a score
};

/// Achievements and leaderboards without an account: panels that list the player's own records.
class OverlayGames final : public GameServices {
public:
    /// Asked each time that its panel opens.
    using Source = std::function<std::vector<GameRecord>()>;

    OverlayGames(Source achievements, Source leaderboards);

    void ShowAchievements() override;
    void ShowLeaderboards(std::string_view boardId) override;

private:
    void Show(std::string_view templateAddress, const std::vector<GameRecord>& records);

    Source m_achievements;
    Source m_leaderboards;
    Ref<SceneObject> m_open;
};

class RecordRow : public Component {
public:
    static void Describe(Schema<RecordRow>& schema);

    void Show(const GameRecord& record);

private:
    Ref<Text> m_name;
    Ref<Text> m_value;
    Ref<SceneObject> m_progress;  // with the two below, only for a record that has a goal
    Ref<Image> m_progressFill;
    Ref<SceneObject> m_earned;
};

class RecordsOverlay : public Component {
public:
    static void Describe(Schema<RecordsOverlay>& schema);

    void Fill(const std::vector<GameRecord>& records);

private:
    void Start() override;

    Ref<RecordRow> m_row;  // inactive; cloned beside itself
    Ref<Button> m_close;
};
