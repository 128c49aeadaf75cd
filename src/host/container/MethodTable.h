#pragma once

#include "protocol/HostObject.h"
#include "runtime/base/Text.h"

#include <functional>
#include <map>
#include <tuple>
#include <type_traits>

namespace host {

/// Turns one argument of a direct call into the type of a method's parameter; gives nothing for the wrong kind.
template <class T>
struct Argument
{
    static std::optional<T> from(const rt::Value& value)
    {
        return value.as<T>() ? std::optional(*value.as<T>()) : std::nullopt;
    }
};

/// The fraction is dropped.
template <>
struct Argument<int>
{
    static std::optional<int> from(const rt::Value& value)
    {
        return value.number() ? std::optional(rt::toInt(*value.number())) : std::nullopt;
    }
};

/// A parameter that also takes null.
template <class T>
struct Argument<std::optional<T>>
{
    static std::optional<std::optional<T>> from(const rt::Value& value)
    {
        std::optional<T> given = Argument<T>::from(value);
        if (!given && !value.isNull())
            return std::nullopt;
        return std::make_optional(std::move(given));
    }
};

/// A function of the game, or null. A failure inside it is the game's own uncaught error.
template <class... Args>
struct Argument<rt::Callback<void(Args...)>>
{
    static std::optional<rt::Callback<void(Args...)>> from(const rt::Value& value)
    {
        if (value.isNull())
            return rt::Callback<void(Args...)>();
        const auto* function = value.as<rt::Value::Function>();
        if (!function)
            return std::nullopt;
        return rt::Callback<void(Args...)>(
            [function = *function](Args... args) { function.callGuarded(rt::Value::List{rt::Value(args)...}); });
    }
};

/// The methods that a game can call by name. Each is added as a plain typed function, and the table checks the number
/// and the kinds of a call's arguments against it.
class MethodTable final : public protocol::HostObject
{
public:
    /// `defaults` are those of the last parameters.
    template <class Function>
    void add(const std::string& name, Function function, rt::Value::List defaults = {})
    {
        addTyped(name, std::function(std::move(function)), std::move(defaults));
    }

    /// Throws `protocol::CallError` when the arguments do not fit.
    std::optional<rt::Value> call(std::string_view method, const rt::Value::List& arguments) override;

private:
    struct Method
    {
        std::size_t parameterCount = 0;
        rt::Value::List defaults;
        std::function<rt::Value(const rt::Value::List&)> run;
    };

    template <class Result, class... Params>
    void addTyped(const std::string& name, std::function<Result(Params...)> function, rt::Value::List defaults)
    {
        const auto run = [function](const rt::Value::List& arguments) -> rt::Value {
            auto typed = convertAll<std::decay_t<Params>...>(arguments, std::index_sequence_for<Params...>());
            if constexpr (std::is_void_v<Result>) {
                std::apply(function, typed);
                return {};
            } else {
                return std::apply(function, typed);
            }
        };
        methods_[name] = {sizeof...(Params), std::move(defaults), run};
    }

    template <class... Types, std::size_t... INDEX>
    static std::tuple<Types...> convertAll([[maybe_unused]] const rt::Value::List& arguments,
                                           std::index_sequence<INDEX...>)
    {
        return {convert<Types>(arguments, INDEX)...};
    }

    template <class T>
    static T convert(const rt::Value::List& arguments, std::size_t index)
    {
        std::optional<T> converted = Argument<T>::from(arguments[index]);
        if (!converted)
            throwWrongKind(index);
        return std::move(*converted);
    }

    [[noreturn]] static void throwWrongKind(std::size_t index);

    std::map<std::string, Method, std::less<>> methods_;
};

} // namespace host
