/*
 * Shows achievements and scores in panels made from templates. `OverlayGames` asks a source for
 * records, replaces the panel it opened before, and hands the records to `RecordsOverlay::Fill`,
 * which clones one `RecordRow` for each. The panel destroys itself when its close button is
 * clicked.
 */
#include "platform/services/overlay_games.h"

#include "platform/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

OverlayGames::OverlayGames(Source achievements, Source leaderboards)
    : m_achievements(std::move(achievements)), m_leaderboards(std::move(leaderboards)) {}

void OverlayGames::ShowAchievements() {
    Show("services/achievements", m_achievements());
}

void OverlayGames::ShowLeaderboards(std::string_view boardId) {
    std::vector<GameRecord> records = m_leaderboards();
    // An empty board id keeps the records of all boards; an unknown one leaves a panel without
    // rows.
    std::erase_if(records, [&](const GameRecord& record) { return !boardId.empty() && record.id != boardId; });
    Show("services/leaderboards", records);
}

void OverlayGames::Show(std::string_view templateAddress, const std::vector<GameRecord>& records) {
    // The previous panel goes first, so opening one twice does not stack them.
    Destroy(m_open);
    m_open = Instantiate(content::LoadTemplate(templateAddress));
    m_open->GetComponent<RecordsOverlay>()->Fill(records);
}

void RecordRow::Describe(Schema<RecordRow>& schema) {
    schema.Required("name", &RecordRow::m_name);
    schema.Required("value", &RecordRow::m_value);
    schema.Required("progress", &RecordRow::m_progress);
    schema.Required("progressFill", &RecordRow::m_progressFill);
    schema.Required("earned", &RecordRow::m_earned);
}

// Fills a cloned row, which starts inactive like its model and has to be switched on here. With a
// goal, the record is earned once the value reaches it; without one, any value above 0 is enough.
void RecordRow::Show(const GameRecord& record) {
    const bool hasGoal = record.goal > 0;
    object()->name(record.id);
    object()->SetActive(true);
    m_name->text(record.name);
    m_progress->SetActive(hasGoal);
    m_earned->SetActive(hasGoal ? record.value >= record.goal : record.value > 0);
    // Leaving here also keeps a goal of 0 away from the division below.
    if (!hasGoal) return m_value->text(fmt::format("{}", fmt::group_digits(record.value)));

    // Progress stops at the goal: a value of 250 with a goal of 100 reads "100 / 100" and fills
    // the bar to 1, not 2.5.
    const int64_t reached = std::min(record.value, record.goal);
    m_value->text(fmt::format("{} / {}", fmt::group_digits(reached), fmt::group_digits(record.goal)));
    m_progressFill->fillAmount(static_cast<float>(reached) / static_cast<float>(record.goal));
}

void RecordsOverlay::Describe(Schema<RecordsOverlay>& schema) {
    schema.Required("row", &RecordsOverlay::m_row);
    schema.Required("close", &RecordsOverlay::m_close);
}

void RecordsOverlay::Fill(const std::vector<GameRecord>& records) {
    // The clones share the model's parent, and the model itself is neither filled nor shown.
    for (const GameRecord& record : records) Instantiate(m_row, {m_row->transform()->parent()})->Show(record);
}

void RecordsOverlay::Start() {
    m_close->onClick.Subscribe(Bind(this, [this] { Destroy(object()); }));
}
