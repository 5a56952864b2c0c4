#!/usr/bin/env bash
# Format, layering and static checks. Run through ./dev lint.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
status=0

find src tools tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror || status=1

# A folder includes only the folders before it.
later=(engine sdk server framework catalogue shop arena levels standin app)
while ((${#later[@]} > 1)); do
    folder=${later[0]}
    later=("${later[@]:1}")
    if grep -rsnE "#include \"($(IFS='|' && echo "${later[*]}"))/" "src/$folder"; then
        echo "src/$folder includes a folder that stands on it" >&2
        status=1
    fi
done

mkdir -p build/cppcheck
cppcheck --quiet --error-exitcode=1 --std=c++20 --language=c++ --enable=warning,portability --inline-suppr \
    --suppressions-list=tools/cppcheck-suppressions.txt '-DBOOST_DESCRIBE_STRUCT(a,b,c)=' \
    '-DBOOST_DESCRIBE_ENUM(...)=' '-DBOOST_DESCRIBE_NESTED_ENUM(...)=' \
    --cppcheck-build-dir=build/cppcheck -j "$(nproc)" -I src -I tools src tools || status=1

((status)) || echo "lint: clean"
exit $status
