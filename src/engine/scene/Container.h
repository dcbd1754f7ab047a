#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace pelmora
{

namespace detail
{
/// Its address tells types apart, incomplete ones too.
template <class T>
inline char TypeTag;
} // namespace detail

/// The injection container of the project or of one scene. It holds one instance of each bound type, made when it is
/// first needed; what it lacks, it asks its parent for. A service's public `Initialize()` and `Dispose()`, if it has
/// them, are called by the steps of the same names.
class Container
{
public:
    explicit Container(Container* parent);
    /// Disposes the services, then destroys them, the last bound first.
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    /// The newest container that exists: the one that `Inject` asks.
    static Container* Current();

    /// Binds a default-constructed T.
    template <class T>
    void Bind()
    {
        Bind<T>([] { return std::make_shared<T>(); });
    }

    /// Binds what `make` returns: a `shared_ptr<T>`, or a reference to an `Object` owned elsewhere (a component).
    template <class T, class Make>
    void Bind(Make make)
    {
        Binding& binding = AddBinding(&detail::TypeTag<T>);
        binding.create = [make](Binding& self) {
            if constexpr (std::is_reference_v<decltype(make())>)
            {
                T& instance = make();
                self.instance = std::shared_ptr<void>(std::shared_ptr<void>(), &instance);
                self.owner = &instance;
            }
            else
                self.instance = std::shared_ptr<T>(make());
        };
        if constexpr (requires(T & service) { service.Initialize(); })
            binding.initialize = [](void* service) { static_cast<T*>(service)->Initialize(); };
        if constexpr (requires(T & service) { service.Dispose(); })
            binding.dispose = [](void* service) { static_cast<T*>(service)->Dispose(); };
    }

    /// Makes an existing scene object available. The container never initialises or disposes it.
    template <class T>
    void BindInstance(T& instance)
    {
        Binding& binding = AddBinding(&detail::TypeTag<T>);
        binding.instance = std::shared_ptr<void>(std::shared_ptr<void>(), &instance);
        binding.owner = &instance;
    }

    /// Null when T is not bound, or its scene object is gone.
    template <class T>
    T* TryResolve()
    {
        return static_cast<T*>(Find(&detail::TypeTag<T>));
    }

    /// Throws when there is no T.
    template <class T>
    T& Resolve()
    {
        return Require(TryResolve<T>());
    }

    /// Creates and initialises the services that have such a step, in the order of binding.
    void Initialize();
    /// Disposes those that were created, in the reverse order. Later calls do nothing.
    void Dispose();

    template <class T>
    static T& Require(T* service)
    {
        if (!service)
            ThrowUnbound(__PRETTY_FUNCTION__);
        return *service;
    }

private:
    struct Binding
    {
        const void* type;
        std::function<void(Binding&)> create;
        void (*initialize)(void*) = nullptr;
        void (*dispose)(void*) = nullptr;
        std::shared_ptr<void> instance;
        Owner owner;
    };

    Binding& AddBinding(const void* type);
    void* Find(const void* type);
    static void* InstanceOf(Binding& binding);
    [[noreturn]] static void ThrowUnbound(const char* request);

    Container* _parent;
    std::vector<std::unique_ptr<Binding>> _bindings;
};

/// A member that names a service which its class depends on: `Inject<Screen> _screen;`, then `_screen->...`.
/// It asks the current container at each use, so services may depend on each other, and T may be incomplete in headers.
template <class T>
class Inject
{
public:
    /// Null when there is no such service (yet, or any more).
    T* Get() const { return Container::Current() ? Container::Current()->TryResolve<T>() : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return Container::Require(Get()); }
    T* operator->() const { return &**this; }
};

} // namespace pelmora
