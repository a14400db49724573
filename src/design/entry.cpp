#include "design/entry.h"

#include <utility>

#include "design/picture_format.h"

namespace kanalsim {

char ChannelSign(std::string_view polarity) { return polarity == "p" ? '-' : '+'; }

char GateSourceSign(std::string_view polarity, Fet fet) {
    const char channel = ChannelSign(polarity);
    if (fet == Fet::Enhancement) return channel;
    return channel == '+' ? '-' : '+';
}

std::string SignedText(float magnitude, char sign, std::string_view digits) {
    std::string picture(1, sign);
    picture += digits;
    return FormatPicture(magnitude, picture);
}

float HalfSupplySuggestion(const DesignRecord& record) { return record.UB / 2.0f; }
float GateUDSSuggestion(const DesignRecord& record) { return (record.UB - record.Ugs) / 2.0f; }
float GateDividerUDSSuggestion(const DesignRecord& record) { return (record.UB - record.URs) / 2.0f; }

float DrainGatePotential(const DesignRecord& record, bool enhancement) {
    return enhancement ? record.US0 + record.Ugs : record.US0 - record.Ugs;
}

float DividerGatePotential(const DesignRecord& record, bool enhancement) {
    return enhancement ? record.URs + record.Ugs : record.URs - record.Ugs;
}

ValueText RgHeaderText(float Rg) { return FormatValue(Rg, scheme::kRgEntered); }

void TakeUB(DesignRecord& record, float UB, char sign) {
    record.UB = UB;
    record.UBText = SignedText(UB, sign, "##.#");
}

void TakeID(DesignRecord& record, float ID) {
    record.ID = ID;
    record.ID_A = 0.001f * ID;
    record.IDText = FormatPicture(ID, "##.#");
}

void TakeS(DesignRecord& record, float S) {
    record.S = S;
    record.S_AV = 0.001f * S;
    record.SText = FormatPicture(S, "##.#");
}

void TakeRDS(DesignRecord& record, float rDS) {
    record.rDS = rDS;
    record.rDS_Ohm = 1000.0f * rDS;
    record.rDSText = FormatPicture(rDS, "##.#");
}

void TakeFgu(DesignRecord& record, float fgu) {
    record.fgu = fgu;
    record.fguText = FormatPicture(fgu, "####");
}

void TakeReing(DesignRecord& record, float reing, bool ohmsAtEntry) {
    record.reing = reing;
    record.reingText = FormatPicture(reing, "####");
    if (ohmsAtEntry) record.reing_Ohm = 1000.0f * reing;
}

void TakeRg(DesignRecord& record, float Rg) {
    record.Rg = Rg;
    record.Rg_Ohm = 1000.0f * Rg;
    ValueText text = RgHeaderText(Rg);
    record.RgText = std::move(text.number);
    record.RgUnit = std::move(text.unit);
}

void TakeSourceUD0(DesignRecord& record, float UD0, char sign) {
    record.UD0 = UD0;
    record.UD0Text = SignedText(UD0, sign, "##.#");
}

void TakeDrainUS0(DesignRecord& record, float US0, char sign, bool enhancement) {
    record.US0 = US0;
    record.US0Text = SignedText(US0, sign, "##.#");
    record.UG0 = DrainGatePotential(record, enhancement);
}

void TakeGateUDS(DesignRecord& record, float UDS, char sign) {
    record.UDS = UDS;
    record.US0 = record.Ugs;
    record.UG0 = 0;
    record.UD0 = record.US0 + record.UDS;
    record.UD0Text = SignedText(record.UD0, sign, "##.#");
}

void TakeGateDividerUDS(DesignRecord& record, float UDS, char sign) {
    record.UDS = UDS;
    record.UD0Text = SignedText(record.URs + record.UDS, sign, "##.#");
}

}  // namespace kanalsim
