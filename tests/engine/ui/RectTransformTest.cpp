/*
 * Checks where rectangles land on a 1280 x 720 screen, given their anchors, pivot, position and
 * size. The first table reads the corners straight from the rect, which lays itself out when
 * asked. The tests after it cover nesting and the two-way link between the anchored position and
 * the transform. The last table changes something above a rect and lets a frame run, so that the
 * once-a-frame pass has to do the work.
 */
#include "engine/ui/RectTransform.h"

#include "support/UiScene.h"

using namespace engine;

namespace {

// The anchors are fractions of the parent's rect, the pivot a fraction of the rect's own size.
// sizeDelta is added to the span between the anchors, so it is the plain size when both anchors
// are the same point.
struct Layout {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Bottom-left and top-right world corners; under an overlay canvas they are screen pixels.
    Vec2 bottomLeft, topRight;
};

class RectCorners : public uitest::UiScene, public testing::WithParamInterface<Layout> {};

TEST_P(RectCorners, FollowAnchorsPivotAndAnchoredPosition) {
    const Layout& c = GetParam();
    auto& rect = *rectObject("Panel", c.anchoredPosition, c.sizeDelta).getComponent<RectTransform>();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    // The corners run clockwise from the bottom left: bottom left, top left, top right, bottom
    // right.
    const auto corners = rect.getWorldCorners();
    EXPECT_EQ(corners[0], Vec3(c.bottomLeft, 0)) << c.what;
    EXPECT_EQ(corners[1], Vec3(c.bottomLeft.x, c.topRight.y, 0)) << c.what;
    EXPECT_EQ(corners[2], Vec3(c.topRight, 0)) << c.what;
    EXPECT_EQ(corners[3], Vec3(c.topRight.x, c.bottomLeft.y, 0)) << c.what;
    const Rect onScreen = rect.screenRect();
    EXPECT_EQ(onScreen.min, c.bottomLeft) << c.what;
    EXPECT_EQ(onScreen.max, c.topRight) << c.what;
}

// In the top-right case the anchor is (1280, 720) and the offset of -10 puts the pivot at (1270,
// 710). As the pivot is the rect's own top right, the 100 x 40 size reaches back to (1170, 670).
// In the margin case the anchors span 1280 x 720 and -20 leaves 1260 x 700, which is 10 on each
// side. Across the bottom the anchors span no height, so the 60 is the whole height, from y 5 to
// 65.
INSTANTIATE_TEST_SUITE_P(
    Table, RectCorners,
    testing::Values(
        Layout{"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {100, 50}, {200, 100}, {640, 360}, {840, 460}},
        Layout{"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {110, 70}},
        Layout{"top-right corner, pivot at its top right",
               {1, 1},
               {1, 1},
               {1, 1},
               {-10, -10},
               {100, 40},
               {1170, 670},
               {1270, 710}},
        Layout{
            "stretched with a margin", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-20, -20}, {10, 10}, {1270, 710}},
        Layout{
            "stretched across the bottom", {0, 0}, {1, 0}, {.5f, 0}, {0, 5}, {0, 60}, {0, 5}, {1280, 65}}));

class RectLayout : public uitest::UiScene {};

TEST_F(RectLayout, ANestedRectIsAnchoredInItsParentsRect) {
    GameObject& panel = rectObject("Panel", {0, 0}, {200, 200});
    auto& badge = *rectObject("Badge", {0, 0}, {20, 20}, &panel).getComponent<RectTransform>();
    // The panel spans x 540..740 and y 260..460, so its bottom-right corner is (740, 260). The 20
    // x 20 badge is centred there and reaches 10 past it each way.
    badge.anchorMin = badge.anchorMax = {1, 0};
    const auto corners = badge.getWorldCorners();
    EXPECT_EQ(corners[0], Vec3(730, 250, 0));
    EXPECT_EQ(corners[2], Vec3(750, 270, 0));
}

TEST_F(RectLayout, MovingTheTransformFromCodeMovesTheAnchoredPositionAndBack) {
    auto& rect = *rectObject("Panel", {0, 0}, {50, 50}).getComponent<RectTransform>();
    // Places the transform first, so that the 30 added next is a move away from a known place. The
    // second sync carries that move into anchoredPosition instead of undoing it.
    rect.sync();
    rect.transform().localPosition.x += 30;
    rect.sync();
    EXPECT_EQ(rect.anchoredPosition, Vec2(30, 0));
    rect.setAnchoredPosition({-5, 12});
    // The centre of the screen, (640, 360), moved by (-5, 12). The rect is 50 wide and spans x
    // 610..660, so x 700 misses it.
    EXPECT_EQ(rect.transform().position(), Vec3(635, 372, 0));
    EXPECT_TRUE(rect.containsScreenPoint({635, 372}));
    EXPECT_FALSE(rect.containsScreenPoint({700, 372}));
}

}  // namespace

// The once-a-frame pass keeps what it learnt about each rect's parent and canvas; whatever changes
// above a rect must still be laid out in the frame it happens. Read through the transform only, so
// the rect's own sync (getWorldCorners) cannot mask a stale pass.
struct AboveChange {
    const char* what;
    // A plain function pointer, so the lambdas in the table capture nothing and get whatever they
    // may change as arguments.
    void (*change)(GameObject& panel, GameObject& other, GameObject& badge, Screen& screen);
    Vec2 badgeWorld;  // where the badge's pivot is after the next frame
};

class RectPass : public uitest::UiScene, public testing::WithParamInterface<AboveChange> {};

TEST_P(RectPass, AChangeAboveARectLaysItOutAgainInTheSameFrame) {
    const AboveChange& c = GetParam();
    // A 200 x 200 panel in the middle of the screen, a badge pinned to its top-right corner, and a
    // 400 x 100 bar at the bottom-left of the screen.
    GameObject& panel = rectObject("Panel", {0, 0}, {200, 200});
    GameObject& other = rectObject("Bar", {0, 0}, {400, 100});
    auto& bar = *other.getComponent<RectTransform>();
    bar.anchorMin = bar.anchorMax = bar.pivot = {0, 0};
    GameObject& badge = rectObject("Badge", {0, 0}, {20, 20}, &panel);
    auto& pin = *badge.getComponent<RectTransform>();
    pin.anchorMin = pin.anchorMax = {1, 1};
    // This frame lets the pass learn the parent and canvas. Without it the change would be part of
    // the first layout, and a stale memory could not show.
    frames(1);
    // The badge's pivot sits on the panel's top-right corner, 100 right of and 100 above (640,
    // 360).
    ASSERT_EQ(Vec2(badge.transform.position()), Vec2(740, 460));
    c.change(panel, other, badge, screen);
    frames(1);
    EXPECT_EQ(Vec2(badge.transform.position()), c.badgeWorld) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RectPass,
    testing::Values(AboveChange{"the parent moves",
                                [](GameObject& panel, GameObject&, GameObject&, Screen&) {
                                    // The panel's centre goes to (540, 410), and its top-right
                                    // corner is 100 further each way.
                                    panel.getComponent<RectTransform>()->anchoredPosition = {-100, 50};
                                },
                                {640, 510}},
                    AboveChange{"the parent's transform is moved from code",
                                [](GameObject& panel, GameObject&, GameObject&, Screen&) {
                                    panel.transform.localPosition.x += 30;
                                },
                                {770, 460}},
                    AboveChange{"the parent resizes",
                                [](GameObject& panel, GameObject&, GameObject&, Screen&) {
                                    // Half of 400 x 300 is added to the centre: 640 + 200 and 360
                                    // + 150.
                                    panel.getComponent<RectTransform>()->sizeDelta = {400, 300};
                                },
                                {840, 510}},
                    AboveChange{"the rect is re-parented",
                                [](GameObject&, GameObject& other, GameObject& badge, Screen&) {
                                    // The badge keeps its anchors at (1, 1), so it moves to the
                                    // top-right corner of the bar, which spans (0, 0) to (400,
                                    // 100).
                                    badge.setParent(&other, false);
                                },
                                {400, 100}},
                    AboveChange{"the screen resizes",
                                [](GameObject&, GameObject&, GameObject&, Screen& screen) {
                                    // The middle of the screen becomes (500, 300), and the panel's
                                    // corner is still 100 away each way.
                                    screen.width = 1000;
                                    screen.height = 600;
                                },
                                {600, 400}}));
