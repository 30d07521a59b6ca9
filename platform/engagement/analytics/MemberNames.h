#pragma once

#include <string>

namespace wb::platform {

enum class AddCashSource;
enum class CashInTransactionStatus;
enum class Gender;
enum class KYCStatus;
enum class MainMenuPanel;
enum class MyGamesTabType;
enum class VirtualCurrency;

/// Such as "eMale"; the number of a value that has no name.
std::string MemberName(AddCashSource inValue);
std::string MemberName(CashInTransactionStatus inValue);
std::string MemberName(Gender inValue);
std::string MemberName(KYCStatus inValue);
std::string MemberName(MainMenuPanel inValue);
std::string MemberName(MyGamesTabType inValue);
std::string MemberName(VirtualCurrency inValue);

}  // namespace wb::platform
