#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string_view>

/// A stopwatch for the log, and a copy between records of different types.
namespace tilewyrm::OrbenoFW::Tool {

/// Logs `msg` with the milliseconds of game time since the previous call.
void Watch(std::string_view msg);

/// Copies each described field of the source, public or not, to the target's public field of the same name.
/// Name the types to copy as a base class would. Records behind smart pointers are copied, never shared.
template <class SourceType, class TargetType>
void Clone(const SourceType& sourceObj, TargetType& targetObj);

namespace detail {

template <class Source, class Target>
void CloneField(const Source& source, Target& target) {
    if constexpr (requires { typename Target::element_type; }) {
        if (!source) {
            target.reset();
            return;
        }
        if (!target) target.reset(new typename Target::element_type());
        CloneField(*source, *target);
    } else if constexpr (boost::describe::has_describe_members<Target>::value) {
        Clone(source, target);
    } else {
        target = source;
    }
}

}  // namespace detail

template <class SourceType, class TargetType>
void Clone(const SourceType& sourceObj, TargetType& targetObj) {
    using namespace boost::describe;
    using boost::mp11::mp_for_each;
    mp_for_each<describe_members<SourceType, mod_any_access | mod_inherited>>([&]<class From>(From) {
        mp_for_each<describe_members<TargetType, mod_public | mod_inherited>>([&]<class To>(To) {
            if constexpr (std::string_view(From::name) == std::string_view(To::name)) {
                detail::CloneField(sourceObj.*From::pointer, targetObj.*To::pointer);
            }
        });
    });
}

}  // namespace tilewyrm::OrbenoFW::Tool
