#pragma once
// Brings the trains of its lane onto the layout, one at a time, at the first of its two spawn
// points and later at the second: on a random timer, and when an exit or a spawn point hands it a
// train to replace. It stops once the level has spawned as many trains as it must bring out.
//
// A refused placement (the spawn point still holds the last train) is remembered in SpawnOnExit
// and retried when a train's tail leaves one of its spawn points.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentDescription.h"
#include "engine/core/FieldType.h"
#include "engine/core/Object.h"

namespace game {

class AITrainController;
class SpawnPoint_Train;
class Track;

class TrainSpawner : public engine::Component {
public:
    enum class ColorSpawn { Blue = 0, Red = 1, Both = 2 };

    // Used in order and round again; a colour level's data sets it, a plain level's set-up fills it.
    std::vector<engine::Ref<AITrainController>> TrainsOnLane;
    engine::Ref<SpawnPoint_Train> SpawnPoint;
    engine::Ref<SpawnPoint_Train> SpawnPoint2;
    float MinTime = 10;
    float MaxTime = 15;
    engine::Ref<Track> FirstTrack;
    bool isColorMode = false;
    ColorSpawn WhichColor = ColorSpawn::Blue;
    int SpawnerId = 0;
    int TrainBogies = 0;
    bool SpawnOnExit = false;

    void onEnable() override;

    // One attempt to put a train on the layout.
    virtual void SpawnTrain();

    // The lane index of the next train to try, and whether the first train has been placed.
    int nextOnLane() const { return count; }
    bool placedFirstTrain() const { return InitialTrain; }

    // What the spawner relies on in its data, for both spawners' registrations.
    static void checkData(const TrainSpawner& s, engine::RuleReport& r);
    template <class T>
    static void describeFields(engine::TypeBuilder<T>& t);

protected:
    // Puts the train at the spawn point due, or refuses while that point is occupied.
    bool place(AITrainController& train);
    void colour(AITrainController& train);
    void restartTimer();
    // The lane's train at index i, or null (logged) for an empty slot.
    AITrainController* laneTrain(int i);

    float randomNum = 0;
    int count = 0;
    bool InitialTrain = false;
    bool colorSwitcher = false;
};

inline engine::EnumTable enumTable(TrainSpawner::ColorSpawn) {
    using C = TrainSpawner::ColorSpawn;
    static const engine::EnumEntry table[] = {{"Blue", C::Blue}, {"Red", C::Red}, {"Both", C::Both}};
    return table;
}

template <class T>
void TrainSpawner::describeFields(engine::TypeBuilder<T>& t) {
    t.field("TrainsOnLane", &TrainSpawner::TrainsOnLane);
    t.field("SpawnPoint", &TrainSpawner::SpawnPoint);
    t.field("SpawnPoint2", &TrainSpawner::SpawnPoint2);
    t.field("MinTime", &TrainSpawner::MinTime);
    t.field("MaxTime", &TrainSpawner::MaxTime);
    t.field("FirstTrack", &TrainSpawner::FirstTrack);
    t.field("isColorMode", &TrainSpawner::isColorMode);
    t.field("WhichColor", &TrainSpawner::WhichColor);
    t.field("SpawnerId", &TrainSpawner::SpawnerId);
    t.field("TrainBogies", &TrainSpawner::TrainBogies);
    t.field("SpawnOnExit", &TrainSpawner::SpawnOnExit);
    t.op("SpawnTrain", &T::SpawnTrain);
    t.rule([](const T& s, engine::RuleReport& r) { checkData(s, r); });
}

}  // namespace game
