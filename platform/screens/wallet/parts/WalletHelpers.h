#pragma once

#include <string>
#include <string_view>

#include "platform/device/IPlatformUtilities.h"

/// What the wallet's screens have in common.
namespace wb::platform {

struct PlayerProfileInfo;
struct WalletBalanceInfo;

/// Opens the address that the key's text gives, with the player's account id as its "{0}".
void OpenAccountLink(std::string_view inKey);

void ShowToast(const std::string& inMessage, ToastType inType = ToastType::eShortTime);

/// The player's profile, or an empty one while none is held.
PlayerProfileInfo ProfileOrEmpty();

/// Tokens and cash in one line of rich text.
std::string WalletBalanceLine(const WalletBalanceInfo& inWallet);

/// What an amount field keeps of its text.
std::string WithoutLeadingZeros(std::string_view inText);

/// Whole rupees; 0 for a text that is not a number.
int ReadAmount(std::string_view inText);

}  // namespace wb::platform
