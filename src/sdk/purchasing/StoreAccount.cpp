#include "sdk/purchasing/StoreAccount.h"

#include "base/RecordJson.h"
#include "base/Runtime.h"
#include "engine/platform/Preferences.h"

namespace Tarnis {
namespace {

constexpr auto AccountKey = "purchasing.account";

Engine::Preferences& Device() {
    return Runtime::Current().Instance<Engine::Preferences>();
}

}  // namespace

StoreAccount StoreAccount::Load() {
    StoreAccount account;
    Guarded([&] { account = *FromJson<StoreAccount>(Device().GetString(AccountKey, "{}")); });
    return account;
}

void StoreAccount::Save() const {
    Device().SetString(AccountKey, ToJson(*this));
    Guarded([] { Device().Flush(); });
}

}  // namespace Tarnis
