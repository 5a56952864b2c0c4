/*
 * Supplies the fixed table of collection rewards, keyed by id and built once, on the first call of
 * list().
 */
#include "catalogue/outfits/collectionawards.h"

namespace tilewyrm::catalogue {
namespace {

// Rows of type 1 name an outfit in the suit column; types 2 to 7 have one row each, with "0"
// there. Ids and outfit numbers do not run together: row 11 is for S.16, while S.11 has row 20. A
// row must therefore be matched to its outfit by the suit text. The starting outfit, S.19, has no
// row.
std::vector<Class_collectionawards> MakeRows() {
    // {id, type, suit, C1, C2, D1, D2, D3, D4}
    return {
        {1, 1, "S.1", 200, 1000, 0, 2, 2, 2},   {2, 1, "S.2", 200, 1000, 0, 2, 2, 2},
        {3, 1, "S.3", 50, 500, 0, 2, 2, 2},     {4, 1, "S.4", 300, 1000, 0, 2, 2, 2},
        {5, 1, "S.5", 300, 1000, 0, 2, 2, 2},   {6, 1, "S.6", 50, 500, 0, 2, 2, 2},
        {7, 1, "S.7", 50, 500, 0, 2, 2, 2},     {8, 1, "S.8", 200, 1000, 0, 2, 2, 2},
        {9, 1, "S.9", 50, 500, 0, 2, 2, 2},     {10, 1, "S.10", 300, 1000, 0, 2, 2, 2},
        {11, 1, "S.16", 200, 1000, 0, 2, 2, 2}, {12, 1, "S.17", 50, 500, 0, 2, 2, 2},
        {13, 1, "S.18", 50, 500, 0, 2, 2, 2},   {14, 2, "0", 500, 2000, 0.5, 4, 4, 4},
        {15, 3, "0", 350, 1500, 0, 2, 2, 2},    {16, 4, "0", 300, 1000, 0, 2, 2, 2},
        {17, 5, "0", 200, 1000, 0, 2, 2, 2},    {18, 6, "0", 150, 600, 0, 2, 2, 2},
        {19, 7, "0", 350, 2000, 0.5, 3, 3, 3},  {20, 1, "S.11", 50, 500, 0, 2, 2, 2},
        {21, 1, "S.12", 200, 1000, 0, 2, 2, 2}, {22, 1, "S.13", 50, 500, 0, 2, 2, 2},
        {23, 1, "S.22", 300, 1000, 0, 2, 2, 2}, {24, 1, "S.26", 300, 1000, 0, 2, 2, 2},
        {25, 1, "S.24", 50, 500, 0, 2, 2, 2},
    };
}

}  // namespace

const GeneratedTable<Class_collectionawards>& collectionawards::list() {
    // The static is initialised on the first call, and later calls return the same table, so
    // references to it stay valid.
    static const GeneratedTable<Class_collectionawards> table(MakeRows(), &Class_collectionawards::id);
    return table;
}

}  // namespace tilewyrm::catalogue
