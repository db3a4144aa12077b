/*
 * Turns the online service's achievements and leaderboards into rows of three strings and pages
 * through them on a fixed set of row objects. ShowAchievements and ShowLeaderboards build a new
 * list and pass it to Open, which goes back to the first page and shows the panel. ShowPage then
 * redraws from list_ and page_, the state the paging methods share. The list is a snapshot, so
 * later changes in the service appear only when the screen is opened again.
 */
#include "menus/OnlineServiceScreen.h"

#include <algorithm>
#include <cstdio>

#include "core/Singleton.h"
#include "hud/ClockText.h"
#include "localization/GlobalStringDatabase.h"
#include "platform/input/Input.h"
#include "platform/object/SceneObject.h"

namespace rv {

pf::Ref<OnlineServiceScreen> OnlineServiceScreen::main;

namespace {

// The screens' own words in the player's language (the second string table), else English.
constexpr int kLockedText = 20, kUnlockedText = 21, kNoScoresText = 22, kLowestFirstText = 23, kHighestFirstText = 24;

// Falls back to the English word when there is no string database or it has no entry for this id.
std::string Word(int id, const char* english) {
    const GlobalStringDatabase* strings = GlobalStringDatabase::main.get();
    return strings && strings->GetExtraByIndex(id) ? strings->GetExtraString(id) : english;
}

void SetChildText(pf::SceneObject& row, const char* child, const std::string& text) {
    if (pf::SceneObject* o = row.FindChild(child))
        if (pf::Text* t = o->GetComponent<pf::Text>()) {
            t->SetText(text);
            // Only a language other than English switches the font; in English the element keeps
            // the one it has.
            if (GlobalStringDatabase::main && GlobalStringDatabase::main->currentLanguage != Language::English)
                t->SetFont(GlobalStringDatabase::main->translationSafeFont);
        }
}

}  // namespace

void OnlineServiceScreen::OnCreate() { TakeSingleton(main, this); }

OnlineServiceScreen::Row OnlineServiceScreen::AchievementRow(const OnlineGamesService::Achievement& a) {
    Row row{a.title, a.description, a.unlocked ? Word(kUnlockedText, "UNLOCKED") : Word(kLockedText, "LOCKED")};
    // With more than one step the count replaces the word, even once unlocked: step 3 of 10 reads
    // "3 / 10".
    if (a.totalSteps > 1) row.state = std::to_string(a.currentSteps) + " / " + std::to_string(a.totalSteps);
    return row;
}

// Times are in milliseconds: 83450 becomes ClockText(83) followed by ".450", while 83000 gets no
// fraction at all.
std::string OnlineServiceScreen::ScoreText(const OnlineGamesService::Leaderboard& b, std::int64_t score) {
    if (!b.isTime) return "$" + std::to_string(score);
    const std::int64_t seconds = score / 1000;
    // Capped at the largest 32-bit int before the cast, as a larger 64-bit count would not fit.
    std::string text = ClockText(static_cast<int>(std::min<std::int64_t>(seconds, 2147483647)));
    if (const std::int64_t ms = score % 1000; ms != 0) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, ".%03lld", static_cast<long long>(ms));
        text += buffer;
    }
    return text;
}

OnlineServiceScreen::Row OnlineServiceScreen::LeaderboardRow(const OnlineGamesService::Leaderboard& b) {
    Row row{
        b.title,
        b.lowerIsBetter ? Word(kLowestFirstText, "Lowest time first") : Word(kHighestFirstText, "Highest loot first"),
        Word(kNoScoresText, "No scores yet")};
    // Entries replace both placeholder texts: the detail takes up to three in the order the
    // service gives them, and the state repeats the score of the first. Nothing is sorted here, so
    // the order must already be right.
    if (!b.entries.empty()) {
        std::string detail;
        for (std::size_t i = 0; i < b.entries.size() && i < 3; ++i) {
            if (i) detail += "   ";
            detail += std::to_string(i + 1) + ". " + b.entries[i].player + "  " + ScoreText(b, b.entries[i].score);
        }
        row.detail = detail;
        row.state = ScoreText(b, b.entries.front().score);
    }
    return row;
}

void OnlineServiceScreen::ShowAchievements() {
    std::vector<Row> list;
    for (const auto& a : OnlineGamesService::Current().Achievements()) list.push_back(AchievementRow(a));
    Open(kAchievementsHeading, std::move(list));
}

void OnlineServiceScreen::ShowLeaderboards() {
    std::vector<Row> list;
    for (const auto& b : OnlineGamesService::Current().Leaderboards()) list.push_back(LeaderboardRow(b));
    Open(kLeaderboardsHeading, std::move(list));
}

void OnlineServiceScreen::Open(int headingText, std::vector<Row> list) {
    list_ = std::move(list);
    page_ = 0;
    if (panel) panel->SetActive(true);
    if (heading && GlobalStringDatabase::main) GlobalStringDatabase::main->SetTextOnUi(*heading, headingText);
    ShowPage();
}

void OnlineServiceScreen::ShowPage() {
    // At least 1, because the page count below divides by it even when no row objects are
    // assigned.
    const int perPage = std::max<int>(1, static_cast<int>(rows.size()));
    // Rounds up, so 12 entries on 5 rows give (12 + 4) / 5 = 3 pages; an empty list still counts
    // as one page and reads "1 / 1".
    const int pages = std::max(1, (static_cast<int>(list_.size()) + perPage - 1) / perPage);
    // NextPage and PreviousPage step page_ without checking the ends; this clamp is what keeps it
    // in range.
    page_ = std::clamp(page_, 0, pages - 1);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        pf::SceneObject* row = rows[static_cast<std::size_t>(i)].get();
        if (!row) continue;
        const int index = page_ * perPage + i;
        // Rows past the end of the list are hidden: on the third page of 12 entries by 5, rows 0
        // and 1 show entries 10 and 11 and the other three go away.
        const bool used = index < static_cast<int>(list_.size());
        row->SetActive(used);
        if (!used) continue;
        const Row& r = list_[static_cast<std::size_t>(index)];
        SetChildText(*row, "Title", r.title);
        SetChildText(*row, "Detail", r.detail);
        SetChildText(*row, "State", r.state);
    }
    if (pageLabel) pageLabel->SetText(std::to_string(page_ + 1) + " / " + std::to_string(pages));
    if (previousButton) previousButton->SetActive(page_ > 0);
    if (nextButton) nextButton->SetActive(page_ + 1 < pages);
}

void OnlineServiceScreen::NextPage() {
    ++page_;
    ShowPage();
}

void OnlineServiceScreen::PreviousPage() {
    --page_;
    ShowPage();
}

// Only hides the panel; list_ and page_ stay until the next Open replaces them.
void OnlineServiceScreen::Close() {
    if (panel) panel->SetActive(false);
}

void OnlineServiceScreen::OnFrameTick() {
    if (isOpen() && pf::Input::GetKeyDown(pf::KeyCode::Escape)) Close();
}

void OnlineServiceScreen::DescribeFields(pf::FieldTable<OnlineServiceScreen>& t) {
    t.Field("panel", &OnlineServiceScreen::panel);
    t.Field("heading", &OnlineServiceScreen::heading);
    t.Field("rows", &OnlineServiceScreen::rows);
    t.Field("pageLabel", &OnlineServiceScreen::pageLabel);
    t.Field("previousButton", &OnlineServiceScreen::previousButton);
    t.Field("nextButton", &OnlineServiceScreen::nextButton);
}

void OnlineServiceScreen::DescribeActions(pf::ActionTable<OnlineServiceScreen>& t) {
    t.Action("Close", &OnlineServiceScreen::Close);
    t.Action("NextPage", &OnlineServiceScreen::NextPage);
    t.Action("PreviousPage", &OnlineServiceScreen::PreviousPage);
}

}  // namespace rv
