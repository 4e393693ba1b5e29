/*
 * Numbers the kinds of run a level can have and gives the engine a table of their names. A new
 * kind needs an entry in both the enum and the table.
 */
#pragma once

#include "engine/core/FieldType.h"

namespace game {

// PassengerSelect has a group of figures for 1 to 8 and hides every group for 9 to 12. The values
// are written out, so adding a line does not shift the others.
enum class PassengerType : int {
    None = 0,
    PickPassengers = 1,
    PickStudents = 2,
    PickPrisoners = 3,
    Pick_PoliceOfficers = 4,
    Pick_ArmyOfficers = 5,
    PickDoctors = 6,
    PickChilds = 7,
    OfficePassengers = 8,
    TrainWash = 9,
    OilFilling = 10,
    ArmyLuggage = 11,
    PoliceLuggage = 12,
};

// The argument's value is unused; its type alone picks this overload. The table is static, so it
// outlives the call.
inline engine::EnumTable enumTable(PassengerType) {
    static const engine::EnumEntry table[] = {
        {"None", PassengerType::None},
        {"PickPassengers", PassengerType::PickPassengers},
        {"PickStudents", PassengerType::PickStudents},
        {"PickPrisoners", PassengerType::PickPrisoners},
        {"Pick_PoliceOfficers", PassengerType::Pick_PoliceOfficers},
        {"Pick_ArmyOfficers", PassengerType::Pick_ArmyOfficers},
        {"PickDoctors", PassengerType::PickDoctors},
        {"PickChilds", PassengerType::PickChilds},
        {"OfficePassengers", PassengerType::OfficePassengers},
        {"TrainWash", PassengerType::TrainWash},
        {"OilFilling", PassengerType::OilFilling},
        {"ArmyLuggage", PassengerType::ArmyLuggage},
        {"PoliceLuggage", PassengerType::PoliceLuggage},
    };
    return table;
}

}  // namespace game
