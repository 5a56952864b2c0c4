#include "arena/extras/vsawards.h"

namespace tilewyrm {

const GeneratedTable<Class_vsawards>& vsawards::list() {
    static const GeneratedTable<Class_vsawards> table(
        {
            // id, honour, rations, hours of unlimited lives, undo, hint, shuffle
            {1, 100, 300, 0, 0, 0, 0},
            {2, 300, 0, 0, 2, 0, 3},
            {3, 500, 0, 0.5, 0, 0, 0},
            {4, 800, 0, 0, 2, 2, 2},
            {5, 1000, 2000, 0, 0, 0, 0},
        },
        &Class_vsawards::id);
    return table;
}

}  // namespace tilewyrm
