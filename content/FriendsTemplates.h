#pragma once

#include <string>

namespace bd {

class GameObject;

// The friends windows: the gift window, the ask window and the social network's friends list (under
// both names the social-friends state may give it), with their pictures drawn in code.
namespace FriendsTemplates {
GameObject* Gift(const std::string& name);
GameObject* Request(const std::string& name);
GameObject* SocialList(const std::string& name);
} // namespace FriendsTemplates

} // namespace bd
