// The layout of every scene's interface on a 16:9, a 4:3, a 21:9 and a small screen: text stays
// inside its button, buttons and sliders stay on the screen, and no two controls that are
// shown together overlap. Each full-screen panel that starts hidden (pause, settings, end
// panels, pop-ups) is checked as it is shown over the rest: its own controls, and, unless it is
// a modal pop-up whose backdrop catches every touch, that they keep clear of the controls
// beneath it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_classes.h"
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
#include "platform/ui/ui_system.h"
#include "platform/ui/widget_rect.h"
#include "progress/keys.h"

namespace longshot {
namespace {

struct Screen {
    const char* name;
    glm::vec2 size;
};
constexpr Screen kScreens[] = {
    {"16:9", {1280, 720}}, {"4:3", {1024, 768}}, {"21:9", {1680, 720}}, {"small 16:9", {640, 360}}};

// Half a pixel of rounding either way.
constexpr float kSlack = 0.5f;

bool inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max.x - 1.0f && b.min.x < a.max.x - 1.0f && a.min.y < b.max.y - 1.0f &&
           b.min.y < a.max.y - 1.0f;
}

std::string pathOf(const Object& object) {
    std::string path = object.name();
    for (const Object* o = object.parent(); o; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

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
    const std::vector<WidgetView>& layOut(Harness& harness, glm::vec2 size) {
        harness.ui().setScreenSize(size);
        for (std::size_t i = 0; i < harness.scene().rootCount(); ++i)
            harness.ui().screenRectOf(*harness.scene().root(i));
        return harness.ui().views();
    }

    // The views of the subtree under `root` (all of them when null).
    static std::vector<const WidgetView*> under(const std::vector<WidgetView>& views,
                                                const Object* root) {
        std::vector<const WidgetView*> out;
        for (const WidgetView& v : views) {
            bool below = root == nullptr;
            for (const Object* o = v.object; o && !below; o = o->parent()) below = o == root;
            if (below) out.push_back(&v);
        }
        return out;
    }

    // A control a finger presses: a button or a slider, not a drag area, a scrolled list or
    // what lies in one.
    static bool isControl(const WidgetView& v) {
        return v.target && !dynamic_cast<const DragControl*>(v.target) &&
               !dynamic_cast<const ScrollStrip*>(v.target) && !v.clip && v.alpha > 0.0f;
    }

    static const WidgetView* buttonAround(const std::vector<WidgetView>& views,
                                          const WidgetView& v) {
        for (int i = static_cast<int>(&v - views.data()); i >= 0; i = views[i].parent)
            if (dynamic_cast<const Button*>(views[i].target)) return &views[i];
        return nullptr;
    }

    // Returns the rectangles and paths of the controls it saw.
    std::vector<std::pair<ScreenRect, std::string>> check(const std::vector<WidgetView>& views,
                                                          const Object* root, const Screen& screen,
                                                          std::ostream& faults) {
        const ScreenRect whole{{0, 0}, screen.size};
        const std::vector<const WidgetView*> shown = under(views, root);
        std::vector<const WidgetView*> controls;
        for (const WidgetView* v : shown) {
            if (isControl(*v)) {
                controls.push_back(v);
                if (!inside(v->rect, whole))
                    faults << pathOf(*v->object) << " runs off the screen\n";
            }
            if (!v->label || v->label->text.empty() || v->clip) continue;
            const WidgetView* button = buttonAround(views, *v);
            if (!button) continue;
            TextStyle style;
            style.fontSize = v->label->fontSize * v->pixelsPerUnit.y;
            style.alignment = v->label->alignment;
            style.wrap = v->label->wrap;
            style.shrinkToFit = v->label->shrinkToFit;
            glyphs_.clear();
            layoutText(*font_, v->label->runs(), style, v->rect, glyphs_);
            for (const GlyphQuad& g : glyphs_) {
                if (inside(g.rect, button->rect)) continue;
                faults << "the text of " << pathOf(*v->object) << " leaves its button\n";
                break;
            }
        }
        for (std::size_t i = 0; i < controls.size(); ++i)
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                if (overlap(controls[i]->rect, controls[j]->rect))
                    faults << pathOf(*controls[i]->object) << " overlaps "
                           << pathOf(*controls[j]->object) << '\n';
        std::vector<std::pair<ScreenRect, std::string>> seen;
        for (const WidgetView* v : controls) seen.emplace_back(v->rect, pathOf(*v->object));
        return seen;
    }

    AtlasBitmap atlas_{1024, 1024};
    std::unique_ptr<FontAtlas> font_;
    std::vector<GlyphQuad> glyphs_;
};

TEST_F(ScreenLayout, TextStaysInItsButtonsAndControlsNeitherOverlapNorLeaveTheScreen) {
    Harness harness;
    // A returning player's store: the pop-ups a first run opens at once (the welcome gift)
    // start hidden, so they are checked as panels over the rest like every other pop-up.
    harness.store().writeInt(keys::kInit, 1);
    const std::vector<SceneEntry> entries = harness.scenes().table().entries();
    ASSERT_FALSE(entries.empty());
    for (const SceneEntry& entry : entries) {
        ASSERT_TRUE(harness.loadScene(SceneId::byName(entry.name))) << entry.name;
        harness.frames(2);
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
            const auto hud = check(layOut(harness, screen.size), nullptr, screen, faults);
            for (Object* panel : panels) {
                panel->setShown(true);
                // A panel's controls also keep clear of the controls it is shown over, unless
                // its backdrop catches every touch: a modal pop-up may cover what is beneath.
                const auto* backdrop = panel->get<Image>();
                const bool modal = backdrop && backdrop->enabled() && backdrop->blocksTouches;
                for (const auto& [rect, path] :
                     check(layOut(harness, screen.size), panel, screen, faults))
                    for (const auto& [under, underPath] : hud)
                        if (!modal && overlap(rect, under))
                            faults << path << " covers " << underPath << '\n';
                panel->setShown(false);
            }
            EXPECT_EQ(faults.str(), "") << entry.name << " at " << screen.name;
        }
    }
}

}  // namespace
}  // namespace longshot
