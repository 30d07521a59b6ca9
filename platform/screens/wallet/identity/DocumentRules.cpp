/*
 * Describes the number that each kind of identity document takes and checks a finished one. Filter
 * cuts typed text down to the characters and length a document allows, while IsValidDocumentNumber
 * judges the number as a whole, including where letters and digits stand.
 */
#include "platform/screens/wallet/identity/DocumentRules.h"

#include <algorithm>

#include "engine/text/Unicode.h"

namespace wb::platform {
namespace {

bool IsEnglishLetter(char inCharacter) {
    return (inCharacter >= 'A' && inCharacter <= 'Z') || (inCharacter >= 'a' && inCharacter <= 'z');
}

bool IsDigit(char inCharacter) {
    return inCharacter >= '0' && inCharacter <= '9';
}

/// In a shape, 'A' stands for a letter and '9' for a digit.
bool HasShape(std::string_view inNumber, std::string_view inShape) {
    // The comparison also fails when the lengths differ, so a number that is too short or too long
    // never matches.
    return std::ranges::equal(inNumber, inShape, [](char given, char wanted) {
        return wanted == 'A' ? IsEnglishLetter(given) : IsDigit(given);
    });
}

bool isValidPan(std::string_view inNumber) {
    // "ABCDE1234F" passes, and so does the same number in lower case; "ABCD12345F" fails at its
    // fifth character.
    return HasShape(inNumber, "AAAAA9999A");
}

bool isValidVoterID(std::string_view inNumber) {
    return HasShape(inNumber, "AAA9999999");
}

}  // namespace

std::string DocumentRules::Filter(std::string_view inText) const {
    std::string kept(inText);
    // Dropping comes before cutting, so separators do not use up the length: for 12 digits, "1234
    // 5678 9012" becomes "123456789012".
    std::erase_if(kept, [this](char each) { return !IsDigit(each) && (mDigitsOnly || !IsEnglishLetter(each)); });
    return kept.substr(0, mLength);
}

DocumentRules RulesOf(KYCDocument inKind) {
    switch (inKind) {
        case KYCDocument::eAdhar: return {12, true, "kyc_photo_hint_aadhar", "invalid_aadhar"};
        case KYCDocument::eVoterID: return {10, false, "kyc_photo_hint_voter", "invalid_voter"};
        case KYCDocument::ePanCard: return {10, false, "kyc_photo_hint_pan", "invalid_pan"};
        default: return {0, false, "kyc_photo_hint", ""};
    }
}

bool IsValidDocumentNumber(KYCDocument inKind, std::string_view inNumber) {
    switch (inKind) {
        case KYCDocument::eAdhar: return text::Length(inNumber) == RulesOf(inKind).mLength;
        case KYCDocument::eVoterID: return isValidVoterID(inNumber);
        case KYCDocument::ePanCard: return isValidPan(inNumber);
        // A kind without a number rule accepts anything, even an empty text.
        default: return true;
    }
}

}  // namespace wb::platform
