#pragma once

#include "engine/core/FieldType.h"

namespace game {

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

inline engine::EnumTable enumTable(PassengerType) {
    static const engine::EnumEntry table[] = {
        {"None", 0},           {"PickPassengers", 1},      {"PickStudents", 2},
        {"PickPrisoners", 3},  {"Pick_PoliceOfficers", 4}, {"Pick_ArmyOfficers", 5},
        {"PickDoctors", 6},    {"PickChilds", 7},          {"OfficePassengers", 8},
        {"TrainWash", 9},      {"OilFilling", 10},         {"ArmyLuggage", 11},
        {"PoliceLuggage", 12},
    };
    return table;
}

}  // namespace game
