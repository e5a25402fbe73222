#pragma once

#include "login/account/stored_account.h"

// The requests to the game server's user centre. Each of the send operations shows the wait overlay.
namespace bxxl::userCenter {

// Channel 33 has a user centre of its own, with other requests and other rules.
bool isChannelsOwn();
// Prompts for what is missing.
bool checkFilledIn(const Credentials& account);
std::string enciphered(const std::string& password);

void sendLogin(const Credentials& account);
void sendRegistration(const Credentials& account);
// Without the device and the signature.
void sendBareRegistration(const Credentials& account, const std::string& nickname);
void sendQuickRegistration();
void sendNickname(const Credentials& account, const std::string& nickname);
void sendRandomNickname();

// The login check of channel 33.
void checkChannelLogin(std::string userId, std::string name, std::string token, std::string encipheredPassword);

}  // namespace bxxl::userCenter
