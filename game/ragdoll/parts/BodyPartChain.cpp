/*
 * Measures a run of bones from part to part and shares angular limits and mass out by those
 * lengths. The limits go by each part's share of the whole, while mass is added from the segment
 * lengths themselves. Empty entries keep their index, count as length 0 and are skipped when
 * values are written. Switching to physics goes through the first part alone, which takes the
 * parts below it along.
 */
#include "game/ragdoll/parts/BodyPartChain.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Fields.h"

namespace wb::game {

void JointLimits::ApplyTo(BodyPart& part) const {
    part.xMin = xMin;
    part.xMax = xMax;
    part.yMax = yMax;
    part.zMax = zMax;
}

JointLimits AngularLimitDistribution::Evaluate(float t) const {
    // One factor scales all four limits, so a factor of 0.25 turns an `xMin` of -40 into -10.
    const float factor = curve.Evaluate(t);
    return {factor * xMin, factor * xMax, factor * yMax, factor * zMax};
}

void AngularLimitDistribution::Configure(Fields& field) {
    field("xMin", xMin);
    field("xMax", xMax);
    field("yMax", yMax);
    field("zMax", zMax);
    field("curve", curve);
}

BodyPartChain::BodyPartChain(Entries chainParts, BodyPart* terminal,
                             std::optional<AngularLimitDistribution> distribution)
    : parts(std::move(chainParts)), terminalJoint(terminal), angularLimitDistribution(std::move(distribution)) {
    if (parts.empty()) throw std::out_of_range("parts: Joint chain must contain one or more BodyPart");
    if (std::ranges::count(parts, nullptr, &Handle<BodyPart>::Get) != 0) throw std::invalid_argument("parts");
    if (!terminalJoint) throw std::invalid_argument("terminalJoint");
    if (!angularLimitDistribution) throw std::invalid_argument("angularLimitDistribution");
}

BodyPartChain BodyPartChain::GetDefaultSpineChain() {
    BodyPartChain spine;
    // The one empty entry is a slot to fill; until it and the terminal part are set, `isValid` is
    // false.
    spine.parts.resize(1);
    return spine;
}

void BodyPartChain::Configure(Fields& field) {
    field("parts", parts);
    field("terminalJoint", terminalJoint);
    field("angularLimitDistribution", angularLimitDistribution);
}

bool BodyPartChain::isValid() const {
    return !parts.empty() && std::ranges::count(parts, nullptr, &Handle<BodyPart>::Get) == 0 && terminalJoint;
}

float BodyPartChain::SegmentLength(int index) const {
    const BodyPart* from = parts[index];
    // The last part reaches to the terminal part. A gap at either end gives 0, so an empty entry
    // also zeroes the segment before it.
    const BodyPart* to = index + 1 < Count() ? parts[index + 1] : terminalJoint;
    return from && to ? glm::distance(from->bone().Position(), to->bone().Position()) : 0;
}

float BodyPartChain::length() const {
    float sum = 0;
    for (int i = 0; i < Count(); ++i) sum += SegmentLength(i);
    return sum;
}

float BodyPartChain::Share(int index) const {
    const float whole = length();
    return whole > 0 ? SegmentLength(index) / whole : 1 / static_cast<float>(Count());
}

std::vector<float> BodyPartChain::GetChainParameterValues(float parameterOffset) const {
    std::vector<float> values;
    float sum = 0;
    for (int i = 0; i < Count(); ++i) {
        // The last part takes what is left, so rounding does not build up. With an offset of 1,
        // segments of 1, 1 and 2 give 0.25, 0.5 and 1.
        sum += (i + 1 < Count() ? Share(i) : 1 - sum) * parameterOffset;
        values.push_back(sum);
    }
    return values;
}

void BodyPartChain::ApplyAngularLimitsToJointChain() const {
    if (!angularLimitDistribution) return;
    const std::vector<float> upperEnds = GetChainParameterValues(1);
    for (int i = 0; i < Count(); ++i) {
        // Subtracting neighbouring ends gives back the shares: ends of 0.25, 0.5 and 1 become
        // 0.25, 0.25 and 0.5.
        const float share = i == 0 ? upperEnds[0] : upperEnds[i] - upperEnds[i - 1];
        if (parts[i]) angularLimitDistribution->Evaluate(share).ApplyTo(*parts[i]);
    }
}

void BodyPartChain::DistributeMassToChainParts(float mass) const {
    const float whole = length();
    for (int i = 0; i < Count(); ++i) {
        if (!parts[i]) continue;
        // This adds to the mass already there, so a second call adds again. A mass of 6 over
        // lengths of 1 and 2 adds 2 and 4.
        parts[i]->mass += whole > 0 ? mass * SegmentLength(i) / whole : mass / static_cast<float>(Count());
    }
}

BodyPart::Parts BodyPartChain::EnableRagdoll(EnableRagdollMode ragdollMode) const {
    // `at` throws `std::out_of_range` for a chain without parts, while an empty first entry gives
    // an empty list.
    BodyPart* first = parts.at(0);
    return first ? first->EnableRagdoll(ragdollMode) : BodyPart::Parts();
}

BodyPart::Parts BodyPartChain::EnableRagdoll(float resistance, float maxForce, EnableRagdollMode ragdollMode) const {
    BodyPart* first = parts.at(0);
    Hierarchy dropped;
    return first ? first->EnableRagdoll(dropped, resistance, maxForce, ragdollMode, true) : BodyPart::Parts();
}

}  // namespace wb::game
