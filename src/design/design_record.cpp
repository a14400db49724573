#include "design/design_record.h"

namespace kanalsim {

namespace {

using R = DesignRecord;

constexpr DesignValueField kValueFields[] = {
    {"UB", &R::UB},           {"Ugs", &R::Ugs},         {"ID", &R::ID},
    {"UD0", &R::UD0},         {"US0", &R::US0},         {"UDS", &R::UDS},
    {"URs", &R::URs},         {"S", &R::S},             {"rDS", &R::rDS},
    {"fgu", &R::fgu},         {"reing", &R::reing},     {"Rg", &R::Rg},
    {"ID_A", &R::ID_A},       {"S_AV", &R::S_AV},       {"rDS_Ohm", &R::rDS_Ohm},
    {"reing_Ohm", &R::reing_Ohm}, {"Rg_Ohm", &R::Rg_Ohm},
    {"UG0", &R::UG0},         {"URa", &R::URa},         {"Ra", &R::Ra},
    {"Rs", &R::Rs},           {"Cs", &R::Cs},           {"Ck", &R::Ck},
    {"Cg", &R::Cg},           {"R1", &R::R1},           {"UR1", &R::UR1},
    {"RatioR1Rg", &R::RatioR1Rg}, {"RgParR1", &R::RgParR1},
    {"rausg", &R::rausg},     {"vu", &R::vu},
};

constexpr DesignTextField kTextFields[] = {
    {"UBText", &R::UBText},       {"UD0Text", &R::UD0Text},   {"US0Text", &R::US0Text},
    {"IDText", &R::IDText},       {"SText", &R::SText},       {"rDSText", &R::rDSText},
    {"fguText", &R::fguText},     {"reingText", &R::reingText},
    {"RgText", &R::RgText},       {"RgUnit", &R::RgUnit},
};

}  // namespace

std::span<const DesignValueField> DesignValueFields() { return kValueFields; }
std::span<const DesignTextField> DesignTextFields() { return kTextFields; }

std::string_view FieldName(float DesignRecord::*member) {
    for (const DesignValueField& field : kValueFields) {
        if (field.member == member) return field.name;
    }
    return {};
}

}  // namespace kanalsim
