/*
 * Chooses on start which groups of figures are active, going by GameManager's CurrentPassengers.
 * Groups are held as pointers to members, so the tables are built at compile time and the show
 * lambda resolves them on this object. None shows Passanger alone, a kind listed in groupOfKind
 * turns its group on, and the remaining kinds hide all the groups.
 */
#include "game/career/PassengerSelect.h"

#include <array>
#include <utility>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "game/career/GameManager.h"
#include "game/career/PassengerType.h"

namespace game {

namespace {

using Group = engine::Ref<engine::GameObject> PassengerSelect::*;

// Used where all groups are set together. A new group field has to be added here too, or it keeps
// its scene state in those cases.
constexpr std::array<Group, 8> everyGroup{&PassengerSelect::Passanger,   &PassengerSelect::Students,
                                          &PassengerSelect::ArmyOfficer, &PassengerSelect::PoliceOfficer,
                                          &PassengerSelect::Childs,      &PassengerSelect::Prisoners,
                                          &PassengerSelect::Doctors,     &PassengerSelect::OfficePassengers};

// Searched by kind, so the order of the rows is free: Pick_PoliceOfficers in the fourth row finds
// PoliceOfficer.
constexpr std::array<std::pair<PassengerType, Group>, 8> groupOfKind{{
    {PassengerType::PickPassengers, &PassengerSelect::Passanger},
    {PassengerType::PickStudents, &PassengerSelect::Students},
    {PassengerType::PickPrisoners, &PassengerSelect::Prisoners},
    {PassengerType::Pick_PoliceOfficers, &PassengerSelect::PoliceOfficer},
    {PassengerType::Pick_ArmyOfficers, &PassengerSelect::ArmyOfficer},
    {PassengerType::PickDoctors, &PassengerSelect::Doctors},
    {PassengerType::PickChilds, &PassengerSelect::Childs},
    {PassengerType::OfficePassengers, &PassengerSelect::OfficePassengers},
}};

}  // namespace

void PassengerSelect::start() {
    const PassengerType kind =
        GameManager::instance ? GameManager::instance->CurrentPassengers : PassengerType::None;
    const auto show = [this](Group group, bool active) {
        if (auto& object = this->*group) object->setActive(active);
    };
    // A missing GameManager also ends up here, as kind then falls back to None.
    if (kind == PassengerType::None) {
        for (Group group : everyGroup) show(group, group == &PassengerSelect::Passanger);
        return;
    }
    // Switches only the matching group; the others keep the state the scene gave them.
    for (const auto& [picked, group] : groupOfKind)
        if (picked == kind) return show(group, true);
    // Wash, oil and luggage runs carry nobody.
    for (Group group : everyGroup) show(group, false);
}

TRACKSIDE_COMPONENT(PassengerSelect) {
    t.field("Passanger", &PassengerSelect::Passanger);
    t.field("Students", &PassengerSelect::Students);
    t.field("ArmyOfficer", &PassengerSelect::ArmyOfficer);
    t.field("PoliceOfficer", &PassengerSelect::PoliceOfficer);
    t.field("Childs", &PassengerSelect::Childs);
    t.field("Prisoners", &PassengerSelect::Prisoners);
    t.field("Doctors", &PassengerSelect::Doctors);
    t.field("OfficePassengers", &PassengerSelect::OfficePassengers);
}

}  // namespace game
