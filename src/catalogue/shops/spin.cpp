/*
 * Lists the prizes of the wheel as literal rows and serves them as a table that is built on the
 * first call and then reused.
 */
#include "catalogue/shops/spin.h"

namespace tilewyrm::catalogue {
namespace {

// The type is typed in by hand and must agree with the name. It is the last number of an "S" name
// and the middle one of a "P" name: "S.6.11" gives 11 and "P.12.9" gives 12. The six reward codes
// have 0.
std::vector<Class_spin> MakeRows() {
    // {ID, resourceid, type, number}
    return {
        {1, "C1", 0, 30},      {2, "C2", 0, 300},     {3, "D1", 0, 0.17},    {4, "D2", 0, 2},
        {5, "D3", 0, 2},       {6, "D4", 0, 2},       {7, "S.6.1", 1, 1},    {8, "S.6.7", 7, 1},
        {9, "S.6.11", 11, 1},  {10, "P.1.2", 1, 1},   {11, "P.1.3", 1, 1},   {12, "P.4.1", 4, 1},
        {13, "P.4.2", 4, 1},   {14, "P.9.4", 9, 1},   {15, "P.9.5", 9, 1},   {16, "P.10.5", 10, 1},
        {17, "P.12.1", 12, 1}, {18, "P.2.2", 2, 1},   {19, "P.5.2", 5, 1},   {20, "P.5.3", 5, 1},
        {21, "P.6.4", 6, 1},   {22, "P.8.2", 8, 1},   {23, "P.8.4", 8, 1},   {24, "P.11.1", 11, 1},
        {25, "P.11.2", 11, 1}, {26, "P.12.4", 12, 1}, {27, "P.13.3", 13, 1}, {28, "P.13.5", 13, 1},
        {29, "P.16.2", 16, 1}, {30, "P.9.7", 9, 1},   {31, "P.10.7", 10, 1}, {32, "P.10.8", 10, 1},
        {33, "P.9.8", 9, 1},   {34, "P.12.9", 12, 1},
    };
}

}  // namespace

const GeneratedTable<Class_spin>& spin::list() {
    static const GeneratedTable<Class_spin> table(MakeRows(), &Class_spin::ID);
    return table;
}

}  // namespace tilewyrm::catalogue
