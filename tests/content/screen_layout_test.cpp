// The layout of every scene's interface at 4:3, 16:9, 20:9, 21:9 and on a small screen, measured
// by what is drawn: a text by the glyphs its label sets (wrapped, shrunk to fit, aligned, with
// its colour markup), a control or an image by its rectangle as turned on the screen.
//
// Controls and texts stay on the screen, and a text stays inside the panel that holds it (the
// nearest surface around it: an image that catches touches, or a control). Two things drawn
// overlap only where the later lies wholly on the earlier (a text on its card, a button on a
// panel's card), and never when both are controls or both texts. Left out: what lies inside a
// thing's own tree (a button's face and its text), the layers of a thing (an image that fills its
// parent, a filled image such as a bar's fill or a wheel's sector), the parts a slider moves
// itself, a touch area that draws nothing (met by the other controls only), pictures over
// pictures (art is drawn so) and a face over another of the same rectangle (one thing in two
// states). What a scrolled strip clips is compared only with the rest of its strip.
//
// Each full-screen panel that starts hidden (pause, settings, end panels, pop-ups) is checked as
// it is shown over the rest: its own parts, and, unless it is a modal pop-up whose backdrop
// catches every touch, that its controls and texts keep clear of the controls and texts beneath.
//
// Every check runs at both of the player's text sizes and with the mission's controls for
// either hand, on a device that hands files over (a browser's), so that the settings show every
// row they can. The left-handed layout of each mission scene is, besides, the mirror image of
// the right-handed one: each thing drawn stands where the mirror puts it, or where it stood on
// a thing the mirror moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_classes.h"
#include "campaign/levels_handler.h"
#include "mission/getaway_indicator.h"
#include "mission/return_fire_markers.h"
#include "mission/warning_banner.h"
#include "platform/core/object.h"
#include "platform/harness/harness.h"
#include "platform/render/font_atlas.h"
#include "platform/render/text_layout.h"
#include "platform/scene/class_registry.h"
#include "platform/scene/scene_files.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_control.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_scale.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/widget_rect.h"
#include "progress/campaign_rules.h"
#include "progress/comfort_settings.h"
#include "progress/keys.h"
#include "support/device_stand_ins.h"

namespace longshot {
namespace {

struct Screen {
    const char* name;
    glm::vec2 size;
};
constexpr Screen kScreens[] = {{"4:3", {1024, 768}},
                               {"16:9", {1280, 720}},
                               {"20:9", {1280, 576}},
                               {"21:9", {1680, 720}},
                               {"small 16:9", {640, 360}}};

// Screens standing upright, on which every scene shows the card that asks to turn the device.
constexpr Screen kUprightScreens[] = {{"9:16", {720, 1280}},
                                      {"9:20", {576, 1280}},
                                      {"small 9:16", {360, 640}},
                                      {"a little taller than wide", {900, 960}}};

// Half a pixel of rounding either way; overlaps of a pixel or less are edges that touch.
constexpr float kSlack = 0.5f;
constexpr float kTouching = 1.0f;

// A rectangle as drawn: its four corners after the widget's rotation, in order round it.
struct Quad {
    std::array<glm::vec2, 4> corners;
};

Quad drawnQuad(const WidgetView& view, const ScreenRect& r) {
    return {{view.drawnAt(r.min), view.drawnAt({r.max.x, r.min.y}), view.drawnAt(r.max),
             view.drawnAt({r.min.x, r.max.y})}};
}

// The extent of `quad` along `axis`.
glm::vec2 projected(const Quad& quad, glm::vec2 axis) {
    glm::vec2 extent(glm::dot(quad.corners[0], axis));
    for (const glm::vec2& c : quad.corners)
        extent = {std::min(extent.x, glm::dot(c, axis)), std::max(extent.y, glm::dot(c, axis))};
    return extent;
}

std::array<glm::vec2, 2> edgeNormals(const Quad& q) {
    auto normal = [](glm::vec2 edge) {
        const float length = glm::length(edge);
        return length > 0.0f ? glm::vec2(-edge.y, edge.x) / length : glm::vec2(1.0f, 0.0f);
    };
    return {normal(q.corners[1] - q.corners[0]), normal(q.corners[3] - q.corners[0])};
}

// Whether the two share more than a touching edge: no axis of either separates them.
bool overlap(const Quad& a, const Quad& b) {
    for (const Quad* q : {&a, &b}) {
        for (const glm::vec2& axis : edgeNormals(*q)) {
            const glm::vec2 pa = projected(a, axis), pb = projected(b, axis);
            if (std::min(pa.y, pb.y) - std::max(pa.x, pb.x) <= kTouching) return false;
        }
    }
    return true;
}

// Whether every corner of `inner` lies within `outer`, give or take the rounding.
bool inside(const Quad& inner, const Quad& outer) {
    for (const glm::vec2& axis : edgeNormals(outer)) {
        const glm::vec2 pi = projected(inner, axis), po = projected(outer, axis);
        if (pi.x < po.x - kSlack || pi.y > po.y + kSlack) return false;
    }
    return true;
}

std::string pathOf(const Object& object) {
    std::string path = object.name();
    for (const Object* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

// Whether `object` is `under` or lies beneath it.
bool lies(const Object& object, const Object& under) {
    for (const Object* o = &object; o; o = o->parent())
        if (o == &under) return true;
    return false;
}

// One thing drawn: a control (a button or a slider), a text, or an image.
struct Drawn {
    enum class Kind { Control, Text, Image };
    Kind kind;
    int view;  // index into the views, which are in draw order
    const Object* object;
    Quad quad;
    bool surface;  // catches touches
    bool seen;     // false for a control with no image: a touch area that draws nothing
    std::optional<ScreenRect> clip;
    std::string path;
};

class ScreenLayout : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static const bool registered = [] {
            registerGameClasses(classRegistry());
            return true;
        }();
        (void)registered;
    }

    void SetUp() override {
        std::string error;
        font_ = FontAtlas::bake(defaultFontFile(), atlas_, {{0, 0}, {1024, 512}}, error);
        ASSERT_TRUE(font_) << error;
    }

    // Lays out the interface as it stands now.
    static const std::vector<WidgetView>& layOut(Harness& harness, glm::vec2 size) {
        harness.ui().setScreenSize(size);
        for (std::size_t i = 0; i < harness.scene().rootCount(); ++i)
            harness.ui().screenRectOf(*harness.scene().root(i));
        return harness.ui().views();
    }

    // A control a finger presses: a button or a slider, not a drag area or a scrolled list.
    static bool isControl(const WidgetView& v) {
        return v.target && !dynamic_cast<const DragControl*>(v.target) &&
               !dynamic_cast<const ScrollStrip*>(v.target);
    }

    // A slider or a scroll bar places its fill and handle itself.
    static bool movedByItsSlider(const std::vector<WidgetView>& views, int view) {
        for (int i = views[view].parent; i >= 0; i = views[i].parent)
            if (dynamic_cast<const Slider*>(views[i].target) ||
                dynamic_cast<const ScrollBar*>(views[i].target))
                return true;
        return false;
    }

    // An image that is a layer of its parent rather than a thing of its own: one that fills the
    // parent's rectangle (a shade, a marker), is drawn partly (a fill) or covers the screen.
    static bool isLayer(const std::vector<WidgetView>& views, const WidgetView& v,
                        const ScreenRect& screen) {
        if (v.image->fillMethod != FillMethod::None) return true;
        if (v.parent >= 0 && v.rect == views[v.parent].rect) return true;
        return v.rect.min.x <= screen.min.x && v.rect.min.y <= screen.min.y &&
               v.rect.max.x >= screen.max.x && v.rect.max.y >= screen.max.y;
    }

    // The rectangle around the glyphs the label draws, before the view's rotation.
    std::optional<ScreenRect> textBounds(const WidgetView& v) {
        glyphs_.clear();
        layoutLabel(*font_, v, glyphs_);
        if (glyphs_.empty()) return std::nullopt;
        ScreenRect bounds = glyphs_.front().rect;
        for (const GlyphQuad& g : glyphs_)
            bounds = {glm::min(bounds.min, g.rect.min), glm::max(bounds.max, g.rect.max)};
        return bounds;
    }

    // The things drawn under `root` (everything when null).
    std::vector<Drawn> drawn(const std::vector<WidgetView>& views, const Object* root,
                             const ScreenRect& screen) {
        std::vector<Drawn> out;
        for (int i = 0; i < static_cast<int>(views.size()); ++i) {
            const WidgetView& v = views[i];
            if (v.alpha <= 0.0f || (root && !lies(*v.object, *root))) continue;
            if (v.clip && (v.clip->size().x <= 0.0f || v.clip->size().y <= 0.0f)) continue;
            const std::string path = pathOf(*v.object);
            if (isControl(v)) {
                const bool seen = v.image && v.image->color.a > 0.0f;
                out.push_back({Drawn::Kind::Control, i, v.object, drawnQuad(v, v.rect),
                               v.catchesTouches, seen, v.clip, path});
            } else if (v.image && v.image->color.a > 0.0f && !isLayer(views, v, screen) &&
                       !movedByItsSlider(views, i)) {
                out.push_back({Drawn::Kind::Image, i, v.object, drawnQuad(v, v.rect),
                               v.catchesTouches, true, v.clip, path});
            }
            if (v.label && !v.label->runs().empty())
                if (const std::optional<ScreenRect> text = textBounds(v))
                    out.push_back({Drawn::Kind::Text, i, v.object, drawnQuad(v, *text), false, true,
                                   v.clip, path});
        }
        return out;
    }

    // The panel that holds the view's text: the nearest surface around it, an image that
    // catches touches or a control.
    static int holderOf(const std::vector<WidgetView>& views, int view) {
        for (int i = views[view].parent; i >= 0; i = views[i].parent)
            if (views[i].catchesTouches) return i;
        return -1;
    }

    // `a` is drawn before `b`; `grounds` are what `b` lies on wholly.
    static void comparePair(const Drawn& a, const Drawn& b,
                            const std::vector<const Drawn*>& grounds, std::ostream& faults) {
        using Kind = Drawn::Kind;
        if (a.clip != b.clip || lies(*b.object, *a.object) || lies(*a.object, *b.object) ||
            !overlap(a.quad, b.quad))
            return;
        // A touch area that draws nothing meets only the other controls.
        if ((!a.seen && b.kind != Kind::Control) || (!b.seen && a.kind != Kind::Control)) return;
        // Two pictures may overlap: art is drawn so. Surfaces, which catch touches, may not.
        if (a.kind == Kind::Image && b.kind == Kind::Image && !a.surface && !b.surface) return;
        // A face drawn over another of the same rectangle is one thing in another state (the
        // chosen setting's button over the others' backs).
        if (a.quad.corners == b.quad.corners) return;
        // What lies on a card lies on the card's art too.
        for (const Drawn* ground : grounds)
            if (a.object != ground->object && lies(*a.object, *ground->object)) return;
        const char* as = a.kind == Kind::Text ? "the text of " : "";
        const char* bs = b.kind == Kind::Text ? "the text of " : "";
        if (a.kind == b.kind && a.kind != Kind::Image)
            faults << as << a.path << " overlaps " << bs << b.path << '\n';
        else if (inside(a.quad, b.quad))
            faults << bs << b.path << " covers " << as << a.path << '\n';
        else if (a.kind == Kind::Text || !inside(b.quad, a.quad))
            faults << as << a.path << " overlaps " << bs << b.path << '\n';
    }

    // Checks the things drawn under `root` and returns them.
    std::vector<Drawn> check(const std::vector<WidgetView>& views, const Object* root,
                             const Screen& screen, std::ostream& faults) {
        const ScreenRect whole{{0, 0}, screen.size};
        const Quad wholeQuad{{whole.min, {whole.max.x, 0}, whole.max, {0, whole.max.y}}};
        const std::vector<Drawn> things = drawn(views, root, whole);
        for (const Drawn& d : things) {
            const char* text = d.kind == Drawn::Kind::Text ? "the text of " : "";
            if (d.kind != Drawn::Kind::Image && !d.clip && !inside(d.quad, wholeQuad))
                faults << text << d.path << " runs off the screen\n";
            if (d.kind != Drawn::Kind::Text) continue;
            const int holder = holderOf(views, d.view);
            if (holder >= 0 && !inside(d.quad, drawnQuad(views[holder], views[holder].rect)))
                faults << text << d.path << " leaves " << pathOf(*views[holder].object) << '\n';
        }
        std::vector<const Drawn*> grounds;
        for (std::size_t j = 0; j < things.size(); ++j) {
            const Drawn& b = things[j];
            grounds.clear();
            for (std::size_t i = 0; i < j; ++i)
                if (things[i].kind != Drawn::Kind::Text && things[i].clip == b.clip &&
                    !lies(*b.object, *things[i].object) && inside(b.quad, things[i].quad))
                    grounds.push_back(&things[i]);
            for (std::size_t i = 0; i < j; ++i) comparePair(things[i], b, grounds, faults);
        }
        return things;
    }

    AtlasBitmap atlas_{1024, 1024};
    std::unique_ptr<FontAtlas> font_;
    std::vector<GlyphQuad> glyphs_;
};

// A player's choices that change the layout, as the settings keep them.
struct LayoutChoices {
    std::int32_t textSize;
    std::int32_t hand;
};

void PrintTo(const LayoutChoices& choices, std::ostream* out) {
    *out << (choices.textSize == kLargeText ? "LargeText" : "NormalText")
         << (choices.hand == kLeftHandedControls ? "LeftHanded" : "RightHanded");
}

std::string choicesName(const ::testing::TestParamInfo<LayoutChoices>& info) {
    std::ostringstream name;
    PrintTo(info.param, &name);
    return name.str();
}

// A returning player's game with those choices, on a device with files to hand over.
void prepare(Harness& harness, HandedFiles& files, LayoutChoices choices) {
    harness.world().provide<PlayerFiles>(files);
    harness.store().writeInt(keys::kInit, 1);
    storeChoice(harness.store(), ComfortSetting::TextSize, choices.textSize);
    storeChoice(harness.store(), ComfortSetting::LeftHanded, choices.hand);
    ASSERT_EQ(textScaleFor(harness.world()),
              choices.textSize == kLargeText ? kLargeTextScale : 1.0f)
        << "the interface lays the labels out at the stored text size";
}

// The checks with one set of the player's choices.
class ScreenLayoutAtTextSize : public ScreenLayout,
                               public ::testing::WithParamInterface<LayoutChoices> {
protected:
    void prepare(Harness& harness) { longshot::prepare(harness, files_, GetParam()); }

    HandedFiles files_;
};

// Panels the game shows in place of a part of the screen, which it hides as it shows them.
struct ShownInstead {
    const char* panel;
    const char* hidden;
};
constexpr ShownInstead kShownInstead[] = {
    {"Canvas/UpgradePanel", "Canvas/MainPanel/WeaponsPanel"},
};

Object* hiddenBy(Harness& harness, const Object& panel) {
    for (const ShownInstead& s : kShownInstead)
        if (pathOf(panel) == s.panel) return harness.scene().find(s.hidden);
    return nullptr;
}

TEST_P(ScreenLayoutAtTextSize, NothingDrawnOverlapsAnotherOrLeavesItsPanelOrTheScreen) {
    Harness harness;
    // A returning player's store: the pop-ups a first run opens at once (the welcome gift)
    // start hidden, so they are checked as panels over the rest like every other pop-up.
    prepare(harness);
    // On chapter one's first mission: the board shows its briefing.
    harness.store().writeInt(keys::kNextMission, 1);
    const std::vector<SceneEntry> entries = harness.scenes().table().entries();
    ASSERT_FALSE(entries.empty());
    for (const SceneEntry& entry : entries) {
        ASSERT_TRUE(harness.loadScene(SceneId::byName(entry.name))) << entry.name;
        harness.world().setTimeScale(1.0);
        harness.frames(2);
        // A loading scene has gone on to the next by now: it is checked as it first stands.
        if (harness.scene().name() != entry.name) {
            ASSERT_TRUE(harness.loadScene(SceneId::byName(entry.name))) << entry.name;
        }
        // The panels are shown with the game's time standing, so that nothing of the scene
        // moves on between them (a mission that ends by itself, a timer that runs out).
        harness.world().setTimeScale(0.0);
        // The panels: full-screen children of a canvas that start hidden.
        std::vector<Object*> panels;
        for (const WidgetView& v : layOut(harness, kScreens[0].size)) {
            if (v.parent >= 0) continue;  // not a canvas
            for (std::size_t i = 0; i < v.object->childCount(); ++i) {
                Object* child = v.object->child(i);
                const auto* rect = child->get<WidgetRect>();
                if (!child->shown() && rect && rect->anchorMin == glm::vec2(0.0f) &&
                    rect->anchorMax == glm::vec2(1.0f))
                    panels.push_back(child);
            }
        }
        for (const Screen& screen : kScreens) {
            std::ostringstream faults;
            const std::vector<Drawn> hud =
                check(layOut(harness, screen.size), nullptr, screen, faults);
            for (Object* panel : panels) {
                Object* instead = hiddenBy(harness, *panel);
                if (instead) instead->setShown(false);
                panel->setShown(true);
                // One long frame: its behaviours fill its labels, its pop-ups finish opening.
                harness.frames(1, 1.0);
                // A panel also keeps clear of what it is shown over, unless its backdrop
                // catches every touch: a modal pop-up may cover what is beneath.
                const auto* backdrop = panel->get<Image>();
                const bool modal = backdrop && backdrop->enabled() && backdrop->blocksTouches;
                const std::vector<WidgetView>& views = layOut(harness, screen.size);
                for (const Drawn& over : check(views, panel, screen, faults)) {
                    if (modal || over.kind == Drawn::Kind::Image) continue;
                    for (const Drawn& under : hud)
                        if (under.kind != Drawn::Kind::Image && !under.clip && !over.clip &&
                            !(instead && lies(*under.object, *instead)) &&
                            overlap(over.quad, under.quad))
                            faults << over.path << " covers " << under.path << '\n';
                }
                panel->setShown(false);
                if (instead) instead->setShown(true);
            }
            if (!faults.str().empty())
                ADD_FAILURE() << entry.name << " at " << screen.name << ":\n" << faults.str();
        }
    }
}

// Every mission's own texts on the boards that brief it, which the test above sees for the first
// mission only: chapter one's briefing card as a returning player on each mission finds it, and
// each region's level card as the NEXT button steps through its levels.
TEST_P(ScreenLayoutAtTextSize, EveryBriefingFitsItsCard) {
    Harness harness;
    prepare(harness);
    const auto checkCard = [&](const char* card, const std::string& what) {
        const Object* root = harness.scene().find(card);
        ASSERT_TRUE(root) << card;
        for (const Screen& screen : kScreens) {
            std::ostringstream faults;
            check(layOut(harness, screen.size), root, screen, faults);
            if (!faults.str().empty())
                ADD_FAILURE() << what << " at " << screen.name << ":\n" << faults.str();
        }
    };
    const int missions = static_cast<int>(campaignOf(Region::kChapterOne).levels.size());
    for (int mission = 1; mission <= missions; ++mission) {
        harness.store().writeInt(keys::kNextMission, mission);
        ASSERT_TRUE(harness.loadScene(SceneId::byName("UI_MainMenu")));
        harness.frames(2);
        ASSERT_EQ(harness.gestures().tap("Canvas/Main/MissionCard/Play"), "");
        checkCard("Canvas/Board/Details", "chapter one's mission " + std::to_string(mission));
    }
    for (const Region region : {Region::kTrainYard, Region::kShip, Region::kDestroyedCity}) {
        const Campaign& campaign = campaignOf(region);
        harness.store().writeInt(keys::kSelectedRegion, static_cast<int>(region));
        LevelsHandler::levelNumber = 0;  // the board opens on no level
        ASSERT_TRUE(harness.loadScene(SceneId::byName("Station")));
        harness.frames(2);
        // Each NEXT shows the next level.
        for (int level = 1; level <= static_cast<int>(campaign.levels.size()); ++level) {
            ASSERT_EQ(harness.gestures().tap("Canvas/NextLevel"), "");
            checkCard("Canvas/Info",
                      std::string(campaign.title) + "'s level " + std::to_string(level));
        }
    }
}

// The mission's warnings, which start hidden and show over the play as it goes: the banner with
// each of its warnings, the "UNDER FIRE" tag, the chip's getting-away row with its widest
// distance, and an arrow of the return fire at each of eight ways round the crosshair's ring, in
// every mission scene after the briefing and the hints have gone (the first shot sends both).
TEST_P(ScreenLayoutAtTextSize, TheWarningsKeepClearOfTheRestAtEveryScreen) {
    Harness harness;
    prepare(harness);
    const std::string_view warnings[] = {kChaosWarning, loss_warning::kGettingAway,
                                         loss_warning::kNextHitKills,
                                         loss_warning::kBombAboutToBlow};
    int scenes = 0;
    for (const SceneEntry& entry : harness.scenes().table().entries()) {
        ASSERT_TRUE(harness.loadScene(SceneId::byName(entry.name))) << entry.name;
        harness.world().setTimeScale(1.0);
        harness.frames(2);
        Scene& scene = harness.scene();
        Object* layer = scene.find("Canvas/Warnings");
        if (!layer || scene.name() != entry.name) continue;
        ++scenes;
        harness.world().setTimeScale(0.0);
        for (const char* gone : {"Canvas/Briefing", "Canvas/Tutorial"})
            if (Object* o = scene.find(gone)) o->setShown(false);
        // The states are set here, not by the behaviours that show them as the play goes.
        auto* banner = layer->get<WarningBanner>();
        auto* markers = layer->get<ReturnFireMarkers>();
        Object* chip = scene.find("Canvas/Objective");
        ASSERT_TRUE(banner && markers && chip) << entry.name;
        banner->setEnabled(false);
        markers->setEnabled(false);
        chip->get<GetawayIndicator>()->setEnabled(false);
        scene.find("Canvas/Warnings/UnderFire")->setShown(true);
        scene.find("Canvas/Objective/Getaway")->setShown(true);
        scene.find("Canvas/Objective/Getaway/Distance")->get<Label>()->text = "999 M";
        banner->banner->show();
        for (const Screen& screen : kScreens) {
            harness.ui().setScreenSize(screen.size);
            std::ostringstream faults;
            for (std::string_view warning : warnings) {
                banner->text->text = std::string(warning);
                for (int way = 0; way < 8; ++way) {
                    const float angle = glm::radians(45.0f * static_cast<float>(way));
                    markers->pointArrow(0, {std::cos(angle), std::sin(angle)});
                    // One long frame: the banner's pop-up finishes opening.
                    harness.frames(1, 1.0);
                    check(layOut(harness, screen.size), nullptr, screen, faults);
                }
            }
            if (!faults.str().empty())
                ADD_FAILURE() << entry.name << " at " << screen.name << ":\n" << faults.str();
        }
    }
    EXPECT_GE(scenes, 2) << "chapter one's and the train yard's mission scenes";
}

TEST_P(ScreenLayoutAtTextSize, EverySceneShowsTheTurnCardOnAnUprightScreen) {
    Harness harness;
    prepare(harness);
    for (const SceneEntry& entry : harness.scenes().table().entries()) {
        ASSERT_TRUE(harness.loadScene(SceneId::byName(entry.name))) << entry.name;
        harness.frames(2);
        for (const Screen& screen : kUprightScreens) {
            harness.ui().setScreenSize(screen.size);
            harness.frames(1);
            const Object* card = harness.ui().portraitCard();
            ASSERT_TRUE(card) << entry.name << " at " << screen.name;
            EXPECT_EQ(card->name(), "TurnDevice");
            std::ostringstream faults;
            check(layOut(harness, screen.size), card, screen, faults);
            if (!faults.str().empty())
                ADD_FAILURE() << entry.name << " at " << screen.name << ":\n" << faults.str();
            // Drawn over everything else: the last thing drawn is the card's.
            ASSERT_FALSE(harness.ui().views().empty());
            EXPECT_TRUE(lies(*harness.ui().views().back().object, *card)) << entry.name;
        }
        harness.ui().setScreenSize(kScreens[1].size);
        harness.frames(1);
        EXPECT_EQ(harness.ui().portraitCard(), nullptr) << entry.name;
    }
}

INSTANTIATE_TEST_SUITE_P(ScreenLayout, ScreenLayoutAtTextSize,
                         ::testing::Values(LayoutChoices{kNormalText, kRightHandedControls},
                                           LayoutChoices{kLargeText, kRightHandedControls},
                                           LayoutChoices{kNormalText, kLeftHandedControls},
                                           LayoutChoices{kLargeText, kLeftHandedControls}),
                         choicesName);

// Where a widget was drawn on one screen: its rectangle, its turn and its text's glyphs.
struct Placed {
    const Object* object;
    int parent;  // index of the parent's
    ScreenRect rect;
    float rotation;
    std::optional<ScreenRect> text;
};

// The rectangle's mirror image across the middle of a screen `width` wide.
ScreenRect mirrored(const ScreenRect& r, float width) {
    return {{width - r.max.x, r.min.y}, {width - r.min.x, r.max.y}};
}

ScreenRect offsetFrom(const ScreenRect& r, glm::vec2 origin) {
    return {r.min - origin, r.max - origin};
}

bool near(const ScreenRect& a, const ScreenRect& b, float slack) {
    return glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), glm::vec2(slack))) &&
           glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), glm::vec2(slack)));
}

// A turn seen in a mirror runs the other way.
bool mirroredTurn(float a, float b) {
    const float ra = glm::radians(a), rb = glm::radians(b);
    return std::abs(std::sin(ra) + std::sin(rb)) < 1e-3f &&
           std::abs(std::cos(ra) - std::cos(rb)) < 1e-3f;
}

class MirroredLayout : public ScreenLayout, public ::testing::WithParamInterface<std::int32_t> {
protected:
    std::vector<Placed> placed(Harness& harness, glm::vec2 size) {
        std::vector<Placed> out;
        for (const WidgetView& v : layOut(harness, size))
            out.push_back({v.object, v.parent, v.rect, v.rotation,
                           v.label && !v.label->runs().empty() ? textBounds(v) : std::nullopt});
        return out;
    }

    // Chooses `choice` of the mission's LEFT-HANDED row with taps, as a player does.
    static void chooseHand(Harness& harness, const char* choice) {
        for (const std::string& path : {std::string("Canvas/Controls/Settings"),
                                        std::string("Canvas/SettingsPanel/LeftHanded/") + choice,
                                        std::string("Canvas/SettingsPanel/Close")})
            ASSERT_EQ(harness.gestures().tap(path), "") << path;
        harness.frames(1);
    }

    // Each thing drawn left-handed stands at the mirror image of its right-handed place, or
    // keeps its place on a parent the mirror moved (a chip's text); a text's glyphs follow.
    static void compare(const std::vector<Placed>& right, const std::vector<Placed>& left,
                        float width, std::ostream& faults) {
        // Glyphs are not drawn symmetric in their cells: their mirror images are a little off.
        constexpr float kGlyphSlack = 3.0f;
        std::vector<bool> inPlace(left.size(), false);
        for (std::size_t i = 0; i < left.size(); ++i) {
            const Placed& l = left[i];
            const auto r = std::find_if(right.begin(), right.end(),
                                        [&](const Placed& p) { return p.object == l.object; });
            const std::string path = pathOf(*l.object);
            if (r == right.end()) {
                faults << path << " is drawn only for the left hand\n";
                continue;
            }
            const bool mirror = near(l.rect, mirrored(r->rect, width), kSlack) &&
                                mirroredTurn(l.rotation, r->rotation);
            // Carried by a parent that moved: it keeps its place on it.
            const Placed* lp = l.parent >= 0 ? &left[l.parent] : nullptr;
            const Placed* rp = r->parent >= 0 ? &right[r->parent] : nullptr;
            const bool carried =
                lp && rp && inPlace[l.parent] && !near(lp->rect, rp->rect, kSlack) &&
                near(offsetFrom(l.rect, lp->rect.min), offsetFrom(r->rect, rp->rect.min), kSlack) &&
                l.rotation == r->rotation;
            inPlace[i] = mirror || carried;
            if (!inPlace[i]) {
                faults << path << " stands off the mirror image of its right-handed place\n";
                continue;
            }
            if (l.text.has_value() != r->text.has_value()) {
                faults << "the text of " << path << " is drawn for one hand only\n";
            } else if (l.text &&
                       !(mirror && near(*l.text, mirrored(*r->text, width), kGlyphSlack)) &&
                       !(carried && near(offsetFrom(*l.text, lp->rect.min),
                                         offsetFrom(*r->text, rp->rect.min), kSlack))) {
                faults << "the text of " << path << " is not mirrored with it\n";
            }
        }
    }
};

// Each mission scene, right-handed, then left-handed from its settings' LEFT-HANDED row, then
// right-handed again: the row mirrors the controls at once, at every screen, and mirrors them
// back to where they stood.
TEST_P(MirroredLayout, TheLeftHandedControlsAreTheMirrorImageOfTheRightHanded) {
    Harness harness;
    HandedFiles files;
    prepare(harness, files, {GetParam(), kRightHandedControls});
    int scenes = 0;
    for (const SceneEntry& entry : harness.scenes().table().entries()) {
        ASSERT_TRUE(harness.loadScene(SceneId::byName(entry.name))) << entry.name;
        harness.frames(2);
        if (harness.scene().name() != entry.name || !harness.scene().find("Canvas/Controls"))
            continue;
        ++scenes;
        // The contract card shrinks away by itself, on its own time.
        setShown(harness.scene().find("Canvas/Briefing"), false);
        std::vector<std::vector<Placed>> right;
        for (const Screen& screen : kScreens) right.push_back(placed(harness, screen.size));
        chooseHand(harness, "On");
        EXPECT_EQ(harness.store().readInt(keys::kLeftHanded), kLeftHandedControls);
        for (std::size_t s = 0; s < std::size(kScreens); ++s) {
            std::ostringstream faults;
            compare(right[s], placed(harness, kScreens[s].size), kScreens[s].size.x, faults);
            // The fire button has gone to the left, the health bar to the right.
            for (const WidgetView& v : layOut(harness, kScreens[s].size)) {
                const float middle = v.rect.centre().x / kScreens[s].size.x;
                const std::string path = pathOf(*v.object);
                if (path == "Canvas/Controls/Fire" && middle >= 0.5f) faults << "fire is right\n";
                if (path == "Canvas/Health" && middle <= 0.5f) faults << "health is left\n";
            }
            if (!faults.str().empty())
                ADD_FAILURE() << entry.name << " at " << kScreens[s].name << ":\n" << faults.str();
        }
        chooseHand(harness, "Off");
        for (std::size_t s = 0; s < std::size(kScreens); ++s) {
            const std::vector<Placed> back = placed(harness, kScreens[s].size);
            ASSERT_EQ(back.size(), right[s].size()) << entry.name;
            for (std::size_t i = 0; i < back.size(); ++i)
                EXPECT_EQ(back[i].rect, right[s][i].rect)
                    << entry.name << " at " << kScreens[s].name << ": " << pathOf(*back[i].object);
        }
    }
    EXPECT_EQ(scenes, 4) << "chapter one's, the train yard's, the ship's and the city's";
}

INSTANTIATE_TEST_SUITE_P(ScreenLayout, MirroredLayout, ::testing::Values(kNormalText, kLargeText),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                             return std::string(info.param == kLargeText ? "LargeText"
                                                                         : "NormalText");
                         });

TEST_F(ScreenLayout, TheTurnCardTakesTheTouchesOfTheScreenBeneathUntilItTurnsBack) {
    Harness harness;
    harness.store().writeInt(keys::kInit, 1);
    ASSERT_TRUE(harness.loadScene(SceneId::byName("UI_MainMenu")));
    harness.frames(2);
    const Object* board = harness.scene().find("Canvas/Board");
    ASSERT_TRUE(board);
    harness.ui().setScreenSize(kUprightScreens[0].size);
    harness.frames(1);
    ASSERT_EQ(harness.gestures().tap("Canvas/Main/MissionCard/Play"), "");
    EXPECT_FALSE(board->shown()) << "the card took the tap";
    harness.ui().setScreenSize(kScreens[1].size);
    harness.frames(1);
    ASSERT_EQ(harness.gestures().tap("Canvas/Main/MissionCard/Play"), "");
    EXPECT_TRUE(board->shown()) << "turned back, the menu takes its taps";
}

}  // namespace
}  // namespace longshot
