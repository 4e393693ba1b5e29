/*
 * Overrides the attempt alone; placing, colouring and the timer are the base class's. The only
 * level limit it checks is MaxTrainsAtTime, and it raises TotalTrainsInScene but not
 * TotalTrainsSpawnInLevel.
 */
#include "game/junction/TrainSpawner1.h"

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/junction/SpawnPoint_Train.h"
#include "game/junction/TrainMainManager.h"
#include "game/rail/AITrainController.h"
#include "game/rail/Track.h"

namespace game {

void TrainSpawner1::SpawnTrain() {
    TrainMainManager* m = TrainMainManager::instance;
    if (!m || m->TotalTrainsInScene >= m->MaxTrainsAtTime) return;
    const int lane = int(TrainsOnLane.size());
    // Every lane train is looked at once at most, from the one due on, round the end of the lane.
    for (int looked = 0; looked < lane; ++looked) {
        // With three trains and count at 2, a busy slot 2 moves count to 3, which becomes 0 here,
        // so slots 0 and 1 are tried next.
        if (count >= lane) count = 0;
        AITrainController* train = laneTrain(count);
        if (!train || train->gameObject().activeSelf()) {
            count += 1;
            continue;
        }
        // Read before place, which sets InitialTrain itself.
        const bool first = !InitialTrain;
        if (!place(*train)) return;
        if (first) log().info("FirstTrain");
        if (isColorMode) colour(*train);
        m->TotalTrainsInScene += 1;
        if (!isColorMode) restartTimer();
        count += 1;
        return;
    }
}

TRACKSIDE_COMPONENT(TrainSpawner1) {
    TrainSpawner::describeFields(t);
}

}  // namespace game
