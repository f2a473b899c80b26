// Fills plain records from JSON by member name, as the level and splash files are written:
// - a key is matched exactly to a member of the same name; keys without a member are ignored;
// - an absent key keeps what the record's constructor set; a present key must hold a value of
//   its member's kind: null is no record, list or number, and an optional is present or absent
//   only by its key;
// - lists are appended to the lists the constructor made;
// - a record without a default constructor is built through its constructor, whose parameters
//   are matched to keys by name (a missing one is 0).
// A record opts in by specialising JsonRecord<T> (member list) or JsonConstructed<T>
// (constructor parameters). Malformed text, a value of the wrong kind, or a number that its
// member's type cannot hold (an integer past its bits, a float past the float range), fails the
// whole read with a message that names the place; nothing is thrown past these functions.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace formats {

template <class T, class M>
struct JsonField {
    std::string_view name;
    M T::*member;
};

template <class T, class M>
constexpr JsonField<T, M> Field(std::string_view name, M T::*member) {
    return {name, member};
}

// Specialise with `static constexpr auto Fields()` returning a std::tuple of Field(...).
template <class T>
struct JsonRecord;

// Specialise with `static constexpr std::array<std::string_view, N> Params`, `using Args =
// std::tuple<...>` (one type per parameter) and `static T Construct(Args)`.
template <class T>
struct JsonConstructed;

namespace json_detail {

template <class T>
concept Record = requires {
    JsonRecord<T>::Fields();
};
template <class T>
concept Constructed = requires {
    JsonConstructed<T>::Params;
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Where in the document a value stands; turned into text only for an error.
struct Path {
    const Path* parent = nullptr;
    std::string_view key;
    long long index = -1;

    std::string Text() const {
        std::string head = parent ? parent->Text() : std::string();
        if (index >= 0) return head + "[" + std::to_string(index) + "]";
        if (key.empty()) return head;
        return head.empty() ? std::string(key) : head + "." + std::string(key);
    }
};

class Reader {
public:
    std::string error;

    template <class T>
    bool Read(const nlohmann::json& j, T& out, const Path& path) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return Fail(path, "expected true or false");
            out = j.get<bool>();
            return true;
        } else if constexpr (std::is_integral_v<T>) {
            return ReadInteger(j, out, path);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return Fail(path, "expected a number");
            const double value = j.get<double>();
            // Never turned into an infinity, which every later sum would carry along.
            if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<T>::max()))) {
                return Fail(path, "number out of range");
            }
            out = static_cast<T>(value);
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return Fail(path, "expected a string");
            out = j.get<std::string>();
            return true;
        } else if constexpr (IsVector<T>::value) {
            if (!j.is_array()) return Fail(path, "expected a list");
            out.reserve(out.size() + j.size());
            long long i = 0;
            for (const nlohmann::json& element : j) {
                const Path at{&path, {}, i++};
                if (!ReadElement(element, out, at)) return false;
            }
            return true;
        } else if constexpr (IsOptional<T>::value) {
            std::optional<typename T::value_type> value;
            if (!ReadNew(j, value, path)) return false;
            out = std::move(value);
            return true;
        } else if constexpr (Record<T>) {
            if (!j.is_object()) return Fail(path, "expected an object");
            return ReadMembers(j, out, path, JsonRecord<T>::Fields());
        } else if constexpr (Constructed<T>) {
            std::optional<T> value;
            if (!ReadNew(j, value, path)) return false;
            out = std::move(*value);
            return true;
        } else {
            static_assert(sizeof(T) == 0, "no JSON reading for this member type");
        }
    }

private:
    bool Fail(const Path& path, std::string_view what) {
        const std::string where = path.Text();
        error = (where.empty() ? std::string("document") : where) + ": " + std::string(what);
        return false;
    }

    template <class T>
    bool ReadInteger(const nlohmann::json& j, T& out, const Path& path) {
        long double value;
        if (j.is_number_integer()) {
            value = j.is_number_unsigned() ? static_cast<long double>(j.get<std::uint64_t>())
                                           : static_cast<long double>(j.get<std::int64_t>());
        } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
            value = j.get<double>();
        } else {
            return Fail(path, "expected a whole number");
        }
        if (value < static_cast<long double>(std::numeric_limits<T>::min()) ||
            value > static_cast<long double>(std::numeric_limits<T>::max())) {
            return Fail(path, "number out of range");
        }
        out = static_cast<T>(value);
        return true;
    }

    template <class V>
    bool ReadElement(const nlohmann::json& j, V& list, const Path& path) {
        using E = typename V::value_type;
        if constexpr (Constructed<E>) {
            std::optional<E> value;
            if (!ReadNew(j, value, path)) return false;
            list.push_back(std::move(*value));
            return true;
        } else {
            E value{};
            if (!Read(j, value, path)) return false;
            list.push_back(std::move(value));
            return true;
        }
    }

    // A fresh value: default-constructed and filled, or built through its constructor.
    template <class T>
    bool ReadNew(const nlohmann::json& j, std::optional<T>& out, const Path& path) {
        if constexpr (Constructed<T>) {
            if (!j.is_object()) return Fail(path, "expected an object");
            typename JsonConstructed<T>::Args args{};
            constexpr size_t n = std::tuple_size_v<typename JsonConstructed<T>::Args>;
            if (!ReadParams<T>(j, args, path, std::make_index_sequence<n>{})) return false;
            out.emplace(JsonConstructed<T>::Construct(args));
            return true;
        } else {
            T value{};
            if (!Read(j, value, path)) return false;
            out.emplace(std::move(value));
            return true;
        }
    }

    template <class T, size_t... I>
    bool ReadParams(const nlohmann::json& j, typename JsonConstructed<T>::Args& args,
                    const Path& path, std::index_sequence<I...>) {
        bool ok = true;
        ((ok = ok && ReadParam(j, JsonConstructed<T>::Params[I], std::get<I>(args), path)), ...);
        return ok;
    }

    template <class A>
    bool ReadParam(const nlohmann::json& j, std::string_view name, A& arg, const Path& path) {
        const auto it = j.find(std::string(name));
        if (it == j.end()) return true;
        return Read(*it, arg, Path{&path, name});
    }

    template <class T, class Fields>
    bool ReadMembers(const nlohmann::json& j, T& record, const Path& path, const Fields& fields) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            bool matched = false;
            bool ok = true;
            std::apply(
                [&](const auto&... field) {
                    ((!matched && field.name == key
                          ? (matched = true,
                             ok = Read(it.value(), record.*(field.member), Path{&path, field.name}))
                          : false),
                     ...);
                },
                fields);
            if (!ok) return false;
        }
        return true;
    }
};

}  // namespace json_detail

// Fills `record` from an already parsed document; false with `error` set when a value is of the
// wrong kind (the record may then be partly filled).
template <class T>
bool FillFromJson(const nlohmann::json& document, T& record, std::string& error) {
    json_detail::Reader reader;
    if (!reader.Read(document, record, json_detail::Path{})) {
        error = reader.error;
        return false;
    }
    return true;
}

// Parses the text and fills `record`; false with `error` set on malformed text.
template <class T>
bool FillFromJson(std::string_view text, T& record, std::string& error) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    return FillFromJson(document, record, error);
}

}  // namespace formats
