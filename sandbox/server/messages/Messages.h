/*
 * Declares a registration function for each family of messages and runs them all on one router. A
 * new family needs both a declaration and a place in the list in AddAllMessages: a function that
 * is declared but not listed still compiles, and its messages stay unregistered.
 */
#pragma once

#include <initializer_list>

namespace wb::sandbox {

class Router;

/// One function, in a file of its own, for each family of messages.
void AddSessionMessages(Router& router);
void AddConfigurationMessages(Router& router);
void AddProfileMessages(Router& router);
void AddIdentityMessages(Router& router);
void AddCatalogueMessages(Router& router);
void AddTournamentMessages(Router& router);
void AddChallengeMessages(Router& router);
void AddMatchMessages(Router& router);
void AddWalletMessages(Router& router);
void AddCashInMessages(Router& router);
void AddWithdrawalMessages(Router& router);
void AddRewardMessages(Router& router);
void AddCouponMessages(Router& router);
void AddReferralMessages(Router& router);
void AddFriendMessages(Router& router);
void AddPlayerMessages(Router& router);
void AddChatMessages(Router& router);

inline void AddAllMessages(Router& router) {
    // The braced list is deduced as an initializer_list of function pointers, so every entry must
    // have the same signature.
    for (const auto add :
         {AddSessionMessages, AddConfigurationMessages, AddProfileMessages, AddIdentityMessages, AddCatalogueMessages,
          AddTournamentMessages, AddChallengeMessages, AddMatchMessages, AddWalletMessages, AddCashInMessages,
          AddWithdrawalMessages, AddRewardMessages, AddCouponMessages, AddReferralMessages, AddFriendMessages,
          AddPlayerMessages, AddChatMessages}) {
        add(router);
    }
}

}  // namespace wb::sandbox
