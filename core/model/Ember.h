#pragma once

// A person, the base of the winemaker, the guests and the inspector.

#include <string>

#include "core/model/Helyek.h"

// A person, always at exactly one place. Persons start at their world's
// nowhere place, which must outlive them.
class TEmber {
public:
  TEmber(std::string nev, THely& seholsem);
  virtual ~TEmber() = default;
  TEmber(const TEmber&) = delete;
  TEmber& operator=(const TEmber&) = delete;

  // 0 when already there, 1 when moved, negative when refused.
  virtual int Megy(THely& hely);
  virtual std::string Leiras() const;

  const std::string& GetNev() const { return FNev; }
  const THely& GetHely() const { return *FHely; }
  THely& GetHely() { return *FHely; }

protected:
  THely& Seholsem() const { return *FSeholsem; }

private:
  std::string FNev;
  THely* FHely;
  THely* FSeholsem;
};
