// The app's side of the native attribution extension. Without a context, every call does nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/device/Extension.h"

namespace tovra {

namespace TenjinAppStoreType {
inline constexpr const char* UNSPECIFIED = "unspecified";
inline constexpr const char* GOOGLEPLAY = "googleplay";
inline constexpr const char* AMAZON = "amazon";
inline constexpr const char* OTHER = "other";
}  // namespace TenjinAppStoreType

class TenjinExtension {
 public:
  static constexpr std::string_view EXTENSION_ID = "jp.quorvandel.Tenjin";

  static bool isSupported();
  // An extension that cannot tell its version yields the text "ERROR", so callers get a printable
  // string without testing for a missing value.
  static std::string extensionVersion() { return rt::extensionVersion(EXTENSION_ID).value_or("ERROR"); }

  TenjinExtension();
  // Dropping the context is enough to shut down: call() tests for it, so anything sent later is
  // ignored.
  void dispose() { context_.reset(); }

  void initialize(const std::string& apiKey) { call("QRVTenjinInitialize", {apiKey}); }
  void setAppStoreType(const std::string& storeType) { call("QRVTenjinSetAppStoreType", {storeType}); }
  void registerAppForAdNetworkAttribution() { call("QRVTenjinRegisterAppForAdNetworkAttribution"); }
  void updateConversionValue(int value) { call("QRVTenjinUpdateConversionValue", {value}); }
  void connect() { call("QRVTenjinConnect"); }
  void eventWithName(const std::string& name) { call("QRVTenjinEventWithValue", {name}); }
  void eventWithNameAndValue(const std::string& name, int value) {
    // The value crosses as text, 5 as "5", whereas updateConversionValue() and transaction() hand
    // their numbers over as numbers.
    call("QRVTenjinEventWithNameAndValue", {name, std::to_string(value)});
  }
  void transaction(const std::string& productId, const std::string& currencyCode, int quantity,
                   double unitPrice) {
    call("QRVTenjinTransaction", {productId, currencyCode, quantity, unitPrice});
  }

 private:
  // The default empty list lets functions without arguments be called by name alone.
  void call(std::string_view function, const rt::ExtensionArguments& arguments = {});

  // Null on a platform that isSupported() turns down, and after dispose().
  std::unique_ptr<rt::ExtensionContext> context_;
};

}  // namespace tovra
