#pragma once
// Services one screen offers the others through the screen registry, found by the type
// of their interface: the screen that owns the behaviour provides an object of that type
// when it registers, and a screen that needs the behaviour asks for it here. The
// interfaces live in a unit below both screens; neither screen knows the other.
// ScreenRegistry::clear() forgets every service.
#include <typeindex>

namespace shell {

void provideScreenService(std::type_index type, void* service);
void* findScreenService(std::type_index type);

// Registers service as the provider of Service (nullptr withdraws it).
template <class Service>
void provideService(Service* service)
{
    provideScreenService(std::type_index(typeid(Service)), service);
}

// The registered provider of Service; nullptr when none is registered.
template <class Service>
Service* service()
{
    return static_cast<Service*>(findScreenService(std::type_index(typeid(Service))));
}

} // namespace shell
