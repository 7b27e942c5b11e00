#pragma once
// The first binding step: the storage stack (the rooted safe file system
// with 2 backups, the serializer, the key-to-file storage), the account
// service and the online settings with the remote-configuration layer over
// them. Only the remote-configuration layer sees the plain online settings.
//
// The account address comes from the online settings when the service is
// created and is used only when it is https on the backend's hosts (it will
// carry the player's credentials); otherwise the built-in one is used and
// an error logged.
//
// Binds only (and sets the process's web transport limits and trusted
// authority from the start-up settings); nothing is created here.

namespace Vellgate::Core::Injection {
class Resolver;
}

namespace Vellgate::App::Root {

struct BindingContext;

class CommonServicesBinding {
public:
    CommonServicesBinding() = delete;
    static void BindCommonServices(Core::Injection::Resolver& resolver, const BindingContext& context);
};

} // namespace Vellgate::App::Root
