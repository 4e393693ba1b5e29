/*
 * Checks where a rect ends up on a 1280 x 720 screen, given its anchors, pivot, anchored position
 * and size delta. A table of layouts runs through one parameterised test that compares world
 * corners with the screen rect, and further tests cover nesting and the two-way link between the
 * transform's position and the anchored position.
 */
#include "engine/ui/RectTransform.h"

#include "UiScene.h"

using namespace engine;

namespace {

struct Layout {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Bottom-left and top-right world corners; under an overlay canvas they are screen pixels.
    Vec2 bottomLeft, topRight;
};

// UiScene is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class RectCorners : public uitest::UiScene, public testing::WithParamInterface<Layout> {};

TEST_P(RectCorners, FollowAnchorsPivotAndAnchoredPosition) {
    const Layout& c = GetParam();
    auto& rect = *rectObject("Panel", c.anchoredPosition, c.sizeDelta).getComponent<RectTransform>();
    rect.anchorMin = c.anchorMin;
    rect.anchorMax = c.anchorMax;
    rect.pivot = c.pivot;
    // Corners run clockwise from the bottom left: bottom left, top left, top right, bottom right.
    const auto corners = rect.getWorldCorners();
    EXPECT_EQ(corners[0], Vec3(c.bottomLeft, 0)) << c.what;
    EXPECT_EQ(corners[1], Vec3(c.bottomLeft.x, c.topRight.y, 0)) << c.what;
    EXPECT_EQ(corners[2], Vec3(c.topRight, 0)) << c.what;
    EXPECT_EQ(corners[3], Vec3(c.topRight.x, c.bottomLeft.y, 0)) << c.what;
    const Rect onScreen = rect.screenRect();
    EXPECT_EQ(onScreen.min, c.bottomLeft) << c.what;
    EXPECT_EQ(onScreen.max, c.topRight) << c.what;
}

// Size is the anchor span plus sizeDelta, and the pivot sits at the anchor plus anchoredPosition.
// Centred: the pivot lands at (740, 410), so 200 x 100 around it gives (640, 360) to (840, 460).
// Stretched with a margin: 1280 - 20 = 1260 wide, from 10 to 1270.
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
    badge.anchorMin = badge.anchorMax = {1, 0};
    const auto corners = badge.getWorldCorners();
    // The panel covers (540, 260) to (740, 460). The badge is centred on its bottom-right corner
    // (740, 260), so it reaches 10 pixels to each side.
    EXPECT_EQ(corners[0], Vec3(730, 250, 0));
    EXPECT_EQ(corners[2], Vec3(750, 270, 0));
}

TEST_F(RectLayout, MovingTheTransformFromCodeMovesTheAnchoredPositionAndBack) {
    auto& rect = *rectObject("Panel", {0, 0}, {50, 50}).getComponent<RectTransform>();
    // The first sync places the transform from the layout, so that the second can take the 30
    // added in between as a move made by code.
    rect.sync();
    rect.transform().localPosition.x += 30;
    rect.sync();
    EXPECT_EQ(rect.anchoredPosition, Vec2(30, 0));
    rect.setAnchoredPosition({-5, 12});
    EXPECT_EQ(rect.transform().position(), Vec3(635, 372, 0));
    EXPECT_TRUE(rect.containsScreenPoint({635, 372}));
    EXPECT_FALSE(rect.containsScreenPoint({700, 372}));
}

}  // namespace
