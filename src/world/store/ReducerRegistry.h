#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "model/Model.h"
#include "model/actions/Reducer.h"

namespace Borea {

struct World;

/// Every reducer, by the type string of its action.
class ReducerRegistry {
public:
    /// A reducer is a function that gives the next world, or the same one when nothing changes.
    template <class Action>
    using Rule = Shared<World> (*)(const Shared<World>& world, const Action& action, const IReducerContext& context);

    /// The reducers of the whole game.
    static const ReducerRegistry& All();

    template <class... Actions>
    void Add(Rule<Actions>... rules) {
        (Add(Actions::Type, std::make_unique<RuleReducer<Actions>>(rules)), ...);
    }

    /// Null for a type without a reducer.
    const IReducer<World>* Find(std::string_view type) const;
    std::size_t Count() const { return _reducers.size(); }

private:
    template <class Action>
    class RuleReducer final : public Reducer<World, Action> {
    public:
        explicit RuleReducer(Rule<Action> rule) : _rule(rule) {}

        Shared<World> Reduce(const Shared<World>& world, const Action& action,
                             const IReducerContext& context) const override {
            return _rule(world, action, context);
        }

    private:
        Rule<Action> _rule;
    };

    void Add(std::string_view type, std::unique_ptr<IReducer<World>> reducer);

    std::unordered_map<std::string_view, std::unique_ptr<IReducer<World>>> _reducers;
};

}  // namespace Borea
