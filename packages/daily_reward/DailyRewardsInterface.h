#pragma once
// The calendar's popup: one tile per day with its reward (taken days marked, today's lit), a
// line saying when the next reward opens, the claim button with its pointer, and two close
// buttons. What closing does is the scene's choice: it binds the close buttons itself.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kage {

class DailyRewards;

class DailyRewardsInterface : public Behaviour {
  public:
    struct Tile {
        Ref<Image> frame;             // its sprite tells taken, today and later days apart
        Ref<Image> icon;              // the record's sprite
        Ref<Text> amountText;         // "500 Coins"
        Ref<GameObject> claimedMark;  // shown on days taken this week
    };

    // The timer line's two forms; "{0}" is the day, or the time left.
    static constexpr std::string_view kReadyLine = "Day {0} reward is ready!";
    static constexpr std::string_view kWaitLine = "Next reward in {0}";
    // A tile's line: "{0} " and the record's unit, "{0}" being the amount.
    [[nodiscard]] static std::string AmountLine(std::string_view unit) {
        return "{0} " + std::string(unit);
    }

    // ---- scene settings ----
    Ref<DailyRewards> dailyRewards;
    Ref<Button> claimButton;
    Ref<Button> closeButton;
    Ref<Button> closeButton2;
    Ref<GameObject> claimButtonPointer;  // the pointer animation on the claim button
    Ref<Text> timerText;                 // what can be claimed, or when the next reward opens
    std::vector<Tile> tiles;             // day 1 first
    std::string tileSprite = "card";
    std::string todaySprite = "card_selected";
    std::string claimedSprite = "panel_light";
    // Puts one of the popup's own lines (a tile's amount, the timer) into the player's
    // language with "{0}" filled; empty: the lines as written.
    std::function<std::string(std::string_view line, std::string_view argument)> wording;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The claim button.
    void OnClick_Claim();
    // Tiles, timer line and claim button from the calendar.
    void Redraw();

  private:
    ListenerToken claimToken_ = 0;

    void DrawTile(Tile& tile, int day, int claimedDays, int today) const;
    void DrawTimer() const;
    [[nodiscard]] std::string Word(std::string_view line, std::string_view argument = {}) const;
};

}  // namespace kage
