/*
 * Holds the goods of the five PK-shop tiers as literal rows and serves them as one table per tier.
 * The first request for any tier builds all five tables, which are then kept for the rest of the
 * run. A tier's enum value doubles as its index, so the enum and the array of tables must keep the
 * same order.
 */
#include "catalogue/shops/PkShopTiers.h"

#include <array>

namespace tilewyrm::catalogue {
namespace {

// Each row is {ID, cellid, resourceid, number, times, price}.

std::vector<PkShopGoods> ApprenticeRows() {
    // Row 7 reads as follows: it stands in cell 2, one purchase gives 100 of "C2", it can be
    // bought 5 times and its price is 20. "D3" and "D4" stand in cells 1 and 2 alike, so within a
    // tier only the ID tells rows apart, not the resourceid.
    return {
        {1, 1, "S.2.11", 1, 1, 150}, {2, 1, "S.8.5", 1, 1, 90}, {3, 1, "S.22.4", 1, 1, 430}, {4, 1, "P.8.6", 1, 1, 580},
        {5, 1, "D3", 3, 1, 210},     {6, 1, "D4", 3, 1, 35},    {7, 2, "C2", 100, 5, 20},    {8, 2, "D3", 3, 1, 210},
        {9, 2, "D4", 3, 1, 35},      {10, 3, "D2", 3, 1, 70},
    };
}

std::vector<PkShopGoods> AssistantRows() {
    // The codes "D2", "D3" and "D4" recur in all three cells with the same number, times and
    // price. A search by name that stops at the first match therefore finds equal values whichever
    // cell was meant, which holds only while the repeated rows stay alike.
    return {
        {1, 1, "S.2.3", 1, 1, 250},   {2, 1, "S.8.3", 1, 1, 250},    {3, 1, "S.22.3", 1, 1, 500},
        {4, 1, "S.12.11", 1, 1, 290}, {5, 1, "P.15.7", 1, 1, 500},   {6, 1, "D2", 3, 3, 70},
        {7, 1, "D3", 3, 3, 210},      {8, 1, "D4", 3, 3, 35},        {9, 2, "S.2.15", 1, 1, 250},
        {10, 2, "S.8.15", 1, 1, 250}, {11, 2, "S.22.15", 1, 1, 500}, {12, 2, "P.3.7", 1, 1, 500},
        {13, 2, "P.6.14", 1, 1, 250}, {14, 2, "D2", 3, 3, 70},       {15, 2, "D3", 3, 3, 210},
        {16, 2, "D4", 3, 3, 35},      {17, 3, "C2", 100, 10, 20},    {18, 3, "D2", 3, 3, 70},
        {19, 3, "D3", 3, 3, 210},     {20, 3, "D4", 3, 3, 35},
    };
}

std::vector<PkShopGoods> NewdesignerRows() {
    // The number 0.17 for "D1" is why amounts are kept as double; an integer would cut it to 0.
    return {
        {1, 1, "S.2.12", 1, 1, 290}, {2, 1, "S.8.4", 1, 1, 210},   {3, 1, "S.22.2", 1, 1, 430},
        {4, 1, "S.12.3", 1, 1, 500}, {5, 1, "D1", 0.17, 1, 350},   {6, 2, "S.2.13", 1, 1, 150},
        {7, 2, "S.8.2", 1, 1, 210},  {8, 2, "S.22.11", 1, 1, 580}, {9, 2, "S.12.15", 1, 1, 500},
        {10, 2, "D2", 3, 5, 70},     {11, 3, "C2", 100, 20, 20},   {12, 4, "D2", 3, 5, 70},
        {13, 4, "D4", 3, 5, 35},     {14, 5, "D1", 0.17, 1, 350},  {15, 5, "D4", 3, 5, 35},
        {16, 5, "D2", 3, 5, 70},     {17, 6, "D3", 3, 5, 210},
    };
}

std::vector<PkShopGoods> StarDesignerRows() {
    // Cells 4 and 5 hold a single row each, so a cell's size can't be assumed.
    return {
        {1, 1, "S.2.2", 1, 1, 430},    {2, 1, "S.8.6", 1, 1, 250},  {3, 1, "S.22.7", 1, 1, 1300},
        {4, 1, "S.12.7", 1, 1, 1300},  {5, 1, "D4", 3, 5, 35},      {6, 2, "S.2.9", 1, 1, 360},
        {7, 2, "S.8.13", 1, 1, 290},   {8, 2, "P.8.6", 1, 1, 580},  {9, 2, "P.9.9", 1, 1, 360},
        {10, 2, "D2", 3, 5, 70},       {11, 3, "S.2.4", 1, 1, 430}, {12, 3, "S.8.10", 1, 1, 290},
        {13, 3, "P.10.10", 1, 1, 290}, {14, 3, "D3", 3, 5, 210},    {15, 4, "C2", 100, 30, 20},
        {16, 5, "D1", 0.5, 1, 1000},   {17, 6, "D2", 3, 5, 70},     {18, 6, "D4", 3, 5, 35},
        {19, 6, "D3", 3, 5, 210},
    };
}

std::vector<PkShopGoods> DesignmasterRows() {
    // Cell 3 offers reward codes only, while cells 1 and 2 mix them with pieces.
    return {
        {1, 1, "S.2.5", 1, 1, 360},   {2, 1, "S.8.9", 1, 1, 250}, {3, 1, "S.22.16", 1, 1, 720},
        {4, 1, "S.12.8", 1, 1, 1150}, {5, 1, "D2", 3, 10, 70},    {6, 2, "S.2.7", 1, 1, 650},
        {7, 2, "S.8.11", 1, 1, 150},  {8, 2, "D3", 3, 10, 210},   {9, 3, "C2", 100, 50, 20},
        {10, 3, "D1", 1, 1, 1800},    {11, 3, "D4", 3, 10, 35},   {12, 3, "D2", 3, 10, 70},
        {13, 3, "D3", 3, 10, 210},
    };
}

}  // namespace

const GeneratedTable<PkShopGoods>& GoodsOf(PkShopEnum tier) {
    // Tables are listed in enum order: Apprentice is 0 and Designmaster 4. A new tier needs its
    // table at the matching place.
    static const std::array tables = {
        GeneratedTable<PkShopGoods>(ApprenticeRows(), &PkShopGoods::ID),
        GeneratedTable<PkShopGoods>(AssistantRows(), &PkShopGoods::ID),
        GeneratedTable<PkShopGoods>(NewdesignerRows(), &PkShopGoods::ID),
        GeneratedTable<PkShopGoods>(StarDesignerRows(), &PkShopGoods::ID),
        GeneratedTable<PkShopGoods>(DesignmasterRows(), &PkShopGoods::ID),
    };
    // A value outside the five tiers makes at() throw std::out_of_range.
    return tables.at(static_cast<size_t>(tier));
}

}  // namespace tilewyrm::catalogue
