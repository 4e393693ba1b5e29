#pragma once
// What the career bot does differently on an oil-filling run: it leaves the valves open until the
// gauge on screen reads full, as a player watching it would.

namespace engine {
class World;
}

namespace game::careerbot {

// An oil gauge is on screen and still counting up.
bool oilStillFilling(engine::World& world);

}  // namespace game::careerbot
