#pragma once

#include <string>
#include <utility>
#include <variant>

// What a navigator's computation gives: its answer, or the reason there is
// none, said in Russian (the window, the terminal) and in English (the
// terminal, beside the Russian).
namespace orvanta::navigation {

struct TNavFailure {
    std::string russian;  // the program's own text, ending " !"
    std::string english;
};

template <typename T>
class TNavResult {
public:
    TNavResult(T value) : outcome_(std::move(value)) {}
    TNavResult(TNavFailure failure) : outcome_(std::move(failure)) {}

    bool Ok() const { return std::holds_alternative<T>(outcome_); }
    // The answer; only when Ok().
    const T& Value() const { return std::get<T>(outcome_); }
    // Why there is no answer; only when !Ok().
    const TNavFailure& Failure() const { return std::get<TNavFailure>(outcome_); }

private:
    std::variant<T, TNavFailure> outcome_;
};

}  // namespace orvanta::navigation
