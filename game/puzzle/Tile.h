#pragma once
// One tile of the puzzle board: slid by the board, turned by 90 degrees when rotatable, shown with
// a short scale-in after a random delay, and thrown off the screen once the track is finished if
// it is not part of it. Its connection points are the children "connection_point_1" and
// "connection_point_2" (start and goal tiles have the first only; solid tiles none).

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transient.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Tile : public engine::Component {
public:
    std::string type;  // authoring label
    static inline float movSpeed = 15;
    bool isStartTile = false;
    bool isGoalTile = false;
    bool isFixed = false;
    bool isSolid = false;
    bool isRotatable = false;
    bool p1Connected = false;
    bool p2Connected = false;
    int row = 0;
    int column = 0;
    bool rotating = false;
    engine::Ref<engine::GameObject> connectionPoint1;
    engine::Ref<engine::GameObject> connectionPoint2;
    bool connected = false;
    float rotationSpeed = 900;
    bool scaleAnim = false;
    float randomTime = 0;
    float timer = 0;
    engine::Ref<engine::Rigidbody2D> rb;
    float rotation = 0;
    float targetZ = 0;

    // World x, y of connection point 1.
    engine::Vec2 getConnectionPoint1Pos() const;
    bool IsConnected();
    void BeginRotation();
    void ScaleAnim();

    void awake() override;
    void update() override;

private:
    void turn();
    void appear();
    void clearOff();
    void throwOff();
    void showArt(bool shown);

    engine::Transient<bool> appearing_;
    engine::Transient<engine::SpriteRenderer*> sprite_;
    engine::Transient<engine::BoxCollider2D*> box_;
    // The drawn pieces below the tile (rails, marks), shown with it: hidden by their colour, as the
    // tile itself is, so they stay in the drawing's lists.
    struct Art {
        engine::SpriteRenderer* piece;
        float alpha;
    };
    engine::Transient<std::vector<Art>> art_;
};

}  // namespace game
