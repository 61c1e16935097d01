// The daily bonus ladder: when a claim is due, what each step pays, the round's check marks and
// highlight, and stamps written in another culture or damaged.
#include <gtest/gtest.h>

#include "platform/clock/date_text.h"
#include "progress/keys.h"
#include "rewards/daily_bonus.h"
#include "rewards_fixture.h"

namespace longshot {
namespace {

// Drives the daily bonus panel in a harness and reads its claim button, highlights, check marks
// and reward box. open() loads the scene again over the same store and clock, so a second call
// stands for the player coming back later; the tests move the clock or write the store before it.
// claim() presses the button and steps a frame, and row() turns five highlights or marks into a
// text of ones and zeros. A claim leaves a date stamp, the next step and the number of marks in
// the store.
struct BonusPanel : ::testing::Test {
    explicit BonusPanel(const std::string& locale = "en-US") : harness(rewardsFixture(locale)) {}

    void open(int scene = 0) {
        ASSERT_TRUE(harness.loadScene(SceneId::byIndex(scene)));
        harness.frames(1);
    }
    DailyBonus& bonus() { return *harness.scene().find("Bonus")->get<DailyBonus>(); }
    bool shown(const std::string& path) { return harness.scene().find("Canvas/" + path)->shown(); }
    std::string text(const std::string& path) {
        return harness.scene().find("Canvas/Reward/" + path)->get<Label>()->text;
    }
    // Which highlights and which check marks are shown, as "01000".
    std::string row(const char* prefix) {
        std::string lit;
        for (int k = 0; k < 5; ++k) lit += shown(prefix + std::to_string(k)) ? '1' : '0';
        return lit;
    }
    int stored(std::string_view key) { return harness.store().readInt(key); }
    void claim() {
        bonus().ClaimButton();
        harness.frames(1);
    }

    Harness harness;
};

TEST_F(BonusPanel, FirstRunOffersStepZeroAndAClaimPaysItAndMovesOn) {
    open();
    EXPECT_TRUE(shown("Claim"));
    EXPECT_EQ(row("Glow"), "10000");
    EXPECT_EQ(row("Mark"), "00000");

    claim();
    EXPECT_EQ(stored(keys::kCash), 1000);
    EXPECT_EQ(text("Text"), "1000 CASH");
    EXPECT_EQ(text("Title"), "STARTER PACK");
    EXPECT_EQ(harness.scene().find("Canvas/Reward/Icon")->get<Image>()->sprite, "cash");
    EXPECT_TRUE(shown("Reward"));
    EXPECT_FALSE(shown("Claim"));
    EXPECT_EQ(row("Glow"), "10000");  // stays on the claimed step until the panel starts again
    EXPECT_EQ(row("Mark"), "10000");
    // kBonusDay holds the step to claim next, counted from 0, and kBonusTaken the number of check
    // marks. They are equal until the round starts again.
    EXPECT_EQ(stored(keys::kBonusDay), 1);
    EXPECT_EQ(stored(keys::kBonusTaken), 1);
    EXPECT_EQ(harness.store().readText(keys::kDailyBonus), "12/23/2026 10:00:00 AM");
}

TEST_F(BonusPanel, TheNextClaimIsDueOneWholeDayLater) {
    open();
    claim();
    harness.clock().advance(hours(23));
    open();
    EXPECT_FALSE(shown("Claim"));
    // The reopened panel already highlights the next step, although its claim is not due yet.
    EXPECT_EQ(row("Glow"), "01000");
    // Together with the 23 hours this makes exactly 24, and the claim is due at that moment, not
    // after it.
    harness.clock().advance(hours(1));
    open();
    EXPECT_TRUE(shown("Claim"));
}

TEST_F(BonusPanel, TwoWeeksAwayPaysTheNextStepNotTheFirst) {
    open();
    claim();
    // Missed days neither skip steps nor start the ladder again: step 1 pays its 2000 on top of
    // the first 1000.
    harness.clock().advance(hours(24 * 14));
    open();
    claim();
    EXPECT_EQ(stored(keys::kCash), 1000 + 2000);
    EXPECT_EQ(text("Title"), "EXTRA POPPING");
    EXPECT_EQ(row("Mark"), "11000");
}

TEST_F(BonusPanel, TheFifthStepPaysGoldAndStartsTheRoundAgain) {
    // Steps count from 0, so 4 is the fifth and last, with four marks already set.
    harness.store().writeInt(keys::kBonusDay, 4);
    harness.store().writeInt(keys::kBonusTaken, 4);
    harness.store().writeInt(keys::kGold, 7);
    open();
    EXPECT_EQ(row("Mark"), "11110");
    claim();
    // The prize is added to what the player holds: 7 + 200.
    EXPECT_EQ(stored(keys::kGold), 207);
    EXPECT_EQ(text("Text"), "200 GOLD");
    EXPECT_EQ(text("Title"), "RAINING GOLD");
    EXPECT_EQ(harness.scene().find("Canvas/Reward/Icon")->get<Image>()->sprite, "gold");
    EXPECT_EQ(stored(keys::kBonusDay), 0);
    // With the count back at 0 the marks clear at once, while the highlight stays on the step just
    // paid.
    EXPECT_EQ(stored(keys::kBonusTaken), 0);
    EXPECT_EQ(row("Mark"), "00000");
    EXPECT_EQ(row("Glow"), "00001");
}

TEST_F(BonusPanel, AClockSetBackLessThanADayWaitsAFullDayAfterTheStoredClaim) {
    open();
    claim();
    const std::string claimed = harness.store().readText(keys::kDailyBonus);
    // The clock is now 23 hours before the stamp, which is within a day, so the stamp is kept.
    harness.clock().advance(-hours(23));
    open();
    EXPECT_FALSE(shown("Claim"));
    EXPECT_EQ(harness.store().readText(keys::kDailyBonus), claimed);
    // From 23 hours before the stamp to 23 hours after it, still one hour short of a claim.
    harness.clock().advance(hours(23 + 23));
    open();
    EXPECT_FALSE(shown("Claim"));
    harness.clock().advance(hours(1));
    open();
    EXPECT_TRUE(shown("Claim"));
}

TEST_F(BonusPanel, AClaimStampedMoreThanADayAheadOfTheClockCountsFromNow) {
    struct Case {
        const char* what;
        std::chrono::seconds setBack;  // how far the clock went back after the claim
        const char* stamp;             // or the stamp as the store holds it
    };
    // The first case is one second past the day within which the stamp would be kept. A case with
    // a stamp text uses that and ignores setBack.
    const Case cases[] = {
        {"a day and a second", hours(24) + std::chrono::seconds(1), nullptr},
        {"ten years", hours(24 * 3653), nullptr},
        {"the last day the date text holds", {}, "12/31/9999 11:59:59 PM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brings back the first run, so a claim is due again. The clock is not reset between
        // cases, which is why the stamp is compared with nowText() and not with a fixed text.
        harness.store().deleteAll();
        open();
        if (c.stamp) {
            // Written after the first open(), so the stamp that the first run stores cannot
            // replace it.
            harness.store().writeText(keys::kDailyBonus, c.stamp);
        } else {
            claim();
            harness.clock().advance(-c.setBack);
        }
        const int step = stored(keys::kBonusDay);
        open();
        EXPECT_FALSE(shown("Claim")) << "nothing for the jump";
        EXPECT_EQ(harness.store().readText(keys::kDailyBonus), harness.clock().nowText());
        // Restarting the wait must not move the ladder: the step stays where it was, whether or
        // not a claim was made.
        EXPECT_EQ(stored(keys::kBonusDay), step);
        harness.clock().advance(hours(23));
        open();
        EXPECT_FALSE(shown("Claim"));
        harness.clock().advance(hours(1));
        open();
        EXPECT_TRUE(shown("Claim")) << "a day after the present, not years";
    }
}

TEST_F(BonusPanel, AStampNoCultureReadsOffersTheClaim) {
    // Without this flag the panel would take the store for a first run and write its own stamp
    // over the damaged one.
    harness.store().writeInt(keys::kFirstBonus, 1);
    harness.store().writeText(keys::kDailyBonus, "yesterday-ish");
    open();
    EXPECT_TRUE(shown("Claim"));
}

TEST_F(BonusPanel, ADamagedStepIsClaimedAsTheFirst) {
    // 9 is past the last step, 4, so no highlight matches it. The claim falls back to step 0, pays
    // 1000 and leaves both counters at 1.
    harness.store().writeInt(keys::kBonusDay, 9);
    harness.store().writeInt(keys::kBonusTaken, 9);
    open();
    EXPECT_EQ(row("Glow"), "00000");
    claim();
    EXPECT_EQ(stored(keys::kCash), 1000);
    EXPECT_EQ(stored(keys::kBonusDay), 1);
    EXPECT_EQ(stored(keys::kBonusTaken), 1);
    EXPECT_EQ(row("Glow"), "10000");
}

TEST_F(BonusPanel, AClaimWithNoHighlightRecordsAndAdvancesWithoutPaying) {
    // In this scene a claim still stores its stamp, moves to step 1 and opens the reward box
    // although no currency changes, so the advance must not depend on a payment.
    open(2);
    EXPECT_TRUE(shown("Claim"));
    claim();
    EXPECT_EQ(stored(keys::kCash), 0);
    EXPECT_EQ(stored(keys::kGold), 0);
    EXPECT_EQ(stored(keys::kBonusDay), 1);
    EXPECT_EQ(harness.store().readText(keys::kDailyBonus), "12/23/2026 10:00:00 AM");
    EXPECT_TRUE(shown("Reward"));
}

// Every culture reads the first-run text, which is written the en-US way, and its own claims.
struct BonusPanelInCulture : BonusPanel, ::testing::WithParamInterface<const char*> {
    // The harness takes its locale when it is built, so the parameter is passed through the
    // constructor. GetParam() is static and gtest sets the parameter before it creates the
    // fixture, so it can be read this early.
    BonusPanelInCulture() : BonusPanel(GetParam()) {}
};

TEST_P(BonusPanelInCulture, TheFirstRunClaimIsDueAndTheNextOneADayLater) {
    open();
    EXPECT_TRUE(shown("Claim"));
    claim();
    // The expected text is formatted with the harness's own culture, so one test body serves each
    // locale in the list below.
    EXPECT_EQ(harness.store().readText(keys::kDailyBonus),
              formatDateTime(harness.clock().now(), harness.clock().culture()));
    harness.clock().advance(hours(23));
    open();
    EXPECT_FALSE(shown("Claim"));
    harness.clock().advance(hours(1));
    open();
    EXPECT_TRUE(shown("Claim"));
}

INSTANTIATE_TEST_SUITE_P(Cultures, BonusPanelInCulture,
                         ::testing::Values("en-US", "en-GB", "de-DE", "fr-FR", "ja-JP"));

}  // namespace
}  // namespace longshot
