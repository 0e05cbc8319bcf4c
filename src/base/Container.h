#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Errors.h"
#include "base/TypeName.h"

namespace Base {

/// The container has no such service, or could not build it.
struct ActivationError : Error {
    using Error::Error;
};

/// The members of a registered collection, in their order.
template <class T>
struct ServiceCollection : std::vector<std::shared_ptr<T>> {};

enum class Lifestyle { Transient, Singleton };

/// Builds the services and wires them together. A constructor asks for a service by taking a reference to it, and for
/// a collection by taking a `ServiceCollection` by value. Services end in reverse order of building.
class Container {
public:
    Container() = default;
    Container(const Container&) = delete;
    ~Container();

    /// A class has one instance, however many services and singleton collections it is registered for.
    template <class Service, class Class = Service>
    void RegisterSingleton() {
        Add(TypeIdOf<Service>(), TypeName<Service>(), Provider<Service, Class>(Lifestyle::Singleton));
    }

    /// The factory runs once.
    template <class Service>
    void RegisterFactory(std::function<std::shared_ptr<Service>()> factory) {
        Add(TypeIdOf<Service>(), TypeName<Service>(), std::move(factory));
    }

    /// Appends the classes to the service's collection.
    template <class Service, class... Classes>
    void RegisterCollection(Lifestyle lifestyle = Lifestyle::Transient) {
        AddMembers(TypeIdOf<Service>(), {Provider<Service, Classes>(lifestyle)...});
    }

    /// Builds every registration once, so that a broken one fails now.
    void Verify();

    /// True from the first verification or attempt to resolve. Nothing can be registered after it.
    bool IsLocked() const { return _locked; }

    template <class Service>
    Service& Resolve() {
        return *static_cast<Service*>(Resolve(TypeIdOf<Service>(), TypeName<Service>()));
    }

    void* Resolve(TypeId service, std::string_view name);

    template <class Service>
    ServiceCollection<Service> ResolveAll() {
        ServiceCollection<Service> members;
        for (const Factory& provide : MembersOf(TypeIdOf<Service>(), TypeName<Service>())) {
            members.push_back(std::static_pointer_cast<Service>(provide()));
        }
        return members;
    }

private:
    using Factory = std::function<std::shared_ptr<void>()>;

    struct Registration {
        std::string_view Name;
        Factory Build;
        void* Instance = nullptr;
        bool IsBuilding = false;
    };

    template <class T>
    static constexpr bool IsCollection = false;
    template <class T>
    static constexpr bool IsCollection<ServiceCollection<T>> = true;

    /// Stands for one constructor argument of the class and becomes whatever that argument is.
    template <class Class>
    struct Argument {
        template <class T>
            requires(!std::is_same_v<std::remove_const_t<T>, Class> && !IsCollection<std::remove_const_t<T>>)
        operator T&() const {
            return From.Resolve<std::remove_const_t<T>>();
        }

        template <class T>
        operator ServiceCollection<T>() const {
            return From.ResolveAll<T>();
        }

        Container& From;
    };

    static constexpr int MostArguments = 20;

    /// Calls the constructor with the fewest arguments.
    template <class Class, class... Arguments>
    std::shared_ptr<Class> Construct(Arguments... arguments) {
        if constexpr (std::is_constructible_v<Class, Arguments&...>) {
            return std::make_shared<Class>(arguments...);
        } else {
            static_assert(sizeof...(Arguments) < MostArguments, "abstract, or no constructor takes only services");
            return Construct<Class>(arguments..., Argument<Class>{*this});
        }
    }

    /// Marks the key of a class's one instance, as opposed to the class as a service.
    template <class Class>
    struct InstanceOf;

    template <class Service, class Class>
    Factory Provider(Lifestyle lifestyle) {
        return [this, lifestyle]() -> std::shared_ptr<Service> {
            if (lifestyle == Lifestyle::Transient) return Construct<Class>();
            void* instance =
                SingleInstance(TypeIdOf<InstanceOf<Class>>(), TypeName<Class>(), [this] { return Construct<Class>(); });
            // Not an owner: the container alone decides when a singleton ends.
            return {std::shared_ptr<void>(), static_cast<Class*>(instance)};
        };
    }

    void Add(TypeId service, std::string_view name, Factory factory);
    void AddMembers(TypeId service, const std::vector<Factory>& members);
    const std::vector<Factory>& MembersOf(TypeId service, std::string_view name);
    void* SingleInstance(TypeId key, std::string_view name, Factory factory);
    void* InstanceFor(Registration& registration);
    void ThrowIfLocked() const;

    std::unordered_map<TypeId, Registration> _registrations;
    std::unordered_map<TypeId, std::vector<Factory>> _collections;
    std::vector<Factory> _inOrder;
    std::vector<std::shared_ptr<void>> _built;
    bool _locked = false;
};

}  // namespace Base
