#include "shop/store/pricetable.h"

#include "engine/core/Engine.h"
#include "engine/core/Settings.h"

namespace tilewyrm {
namespace {

std::vector<Class_pricetable> Rows() {
    // The store ids stand here without their prefixes. Row 4 is named for fewer coins than it pays.
    // clang-format off
    std::vector<Class_pricetable> rows{
        {.id = 1, .itemID = "100coins", .itemName = "100 $ 144", .page = 4, .type = 1, .priceUSD = 1.99, .C1 = 100},
        {.id = 2, .itemID = "1200coins", .itemName = "1200 $ 144", .page = 4, .type = 1, .priceUSD = 14.99, .C1 = 1200},
        {.id = 3, .itemID = "2800coins", .itemName = "2800 $ 144", .page = 4, .type = 1, .priceUSD = 29.99, .C1 = 2800},
        {.id = 4, .itemID = "5600coins", .itemName = "5200 $ 144", .page = 4, .type = 1, .priceUSD = 49.99, .C1 = 5600},
        {.id = 5, .itemID = "12000coins", .itemName = "12000 $ 144", .page = 4, .type = 1, .priceUSD = 99.99,
         .C1 = 12000},
        {.id = 6, .itemID = "removeads", .itemName = "172", .page = 2, .type = 3, .priceUSD = 5.99, .removeads = 1},
        {.id = 7, .itemID = "bbdragonbundle", .itemName = "170", .page = 2, .type = 3, .priceUSD = 1.99, .C1 = 180,
         .D2 = 2, .D4 = 3, .D3 = 1},
    };
    // clang-format on
    const Settings& store = Settings::Get("store");
    for (Class_pricetable& row : rows) {
        row.itemIosID = store.Text("iosProductPrefix") + "." + row.itemID;
        row.itemID = store.Text("androidProductPrefix") + "." + row.itemID;
        row.HKDRatio = "#DIV/0!";
    }
    return rows;
}

/// Unlike the other tables this one depends on settings, so it belongs to the running engine.
struct Products {
    GeneratedTable<Class_pricetable> table{Rows(), &Class_pricetable::id};
};

}  // namespace

const GeneratedTable<Class_pricetable>& pricetable::list() {
    return Engine::Service<Products>().table;
}

std::string PriceText(const Class_pricetable& product) {
    return fmt::format("US ${}", product.priceUSD);
}

}  // namespace tilewyrm
