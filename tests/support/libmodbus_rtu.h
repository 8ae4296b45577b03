#pragma once
#include <modbus/modbus.h>
#include <poll.h>
#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

#include "shell/byte_conv.h"

// libmodbus as an independent Modbus RTU server (slave 1) on a terminal device, serving in a
// thread of its own over a register mapping from register 0. Registers hold their bytes high
// byte first, as Modbus carries them. Only test executables that link libmodbus include it.
class LibModbusRtu {
 public:
  // The bytes read so far from the line; the framing answers what it can and removes it.
  using Framing = std::function<void(QByteArray& in)>;

  explicit LibModbusRtu(const QString& tty, int holdingRegs = 3000, int inputRegs = 0)
      : ctx_(modbus_new_rtu(tty.toLocal8Bit().constData(), 115200, 'N', 8, 1)),
        map_(modbus_mapping_new_start_address(0, 0, 0, 0, 0, holdingRegs, 0, inputRegs)) {}
  ~LibModbusRtu() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (map_) modbus_mapping_free(map_);
    if (ctx_) {
      modbus_close(ctx_);
      modbus_free(ctx_);
    }
  }
  LibModbusRtu(const LibModbusRtu&) = delete;
  LibModbusRtu& operator=(const LibModbusRtu&) = delete;

  // Serves with libmodbus's own receive: every request it takes is answered from the mapping.
  bool Start() {
    if (!Connect()) return false;
    modbus_set_indication_timeout(ctx_, 0, 100000);
    thread_ = std::thread([this] {
      uint8_t query[MODBUS_RTU_MAX_ADU_LENGTH];
      while (!stop_) {
        const int rc = modbus_receive(ctx_, query);
        if (rc <= 0) continue;
        std::lock_guard<std::mutex> lock(m_);
        modbus_reply(ctx_, query, rc, map_);
      }
    });
    return true;
  }
  // Serves with the caller's framing; Reply answers a whole request from the mapping, Write
  // sends bytes of the caller's own.
  bool Start(Framing framing) {
    if (!Connect()) return false;
    thread_ = std::thread([this, framing] {
      const int fd = modbus_get_socket(ctx_);
      QByteArray in;
      while (!stop_) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0) continue;
        char buf[512];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0) in.append(buf, int(n));
        framing(in);
      }
    });
    return true;
  }
  void Reply(const QByteArray& request) {
    std::lock_guard<std::mutex> lock(m_);
    modbus_reply(ctx_, reinterpret_cast<const uint8_t*>(request.constData()), int(request.size()), map_);
  }
  void Write(const QByteArray& bytes) { (void)!write(modbus_get_socket(ctx_), bytes.constData(), size_t(bytes.size())); }

  // Holding (or input) registers from `reg` as bytes, two a register, high byte first.
  void SetBytes(int reg, const QByteArray& bytes) { Set(map_->tab_registers, reg, bytes); }
  void SetInputBytes(int reg, const QByteArray& bytes) { Set(map_->tab_input_registers, reg, bytes); }
  QByteArray Bytes(int reg, int count) {
    std::lock_guard<std::mutex> lock(m_);
    QByteArray b;
    for (int i = 0; i < count; ++i) b += shell::WordToStrBE(map_->tab_registers[reg + i]);
    return b;
  }

 private:
  bool Connect() { return ctx_ && map_ && modbus_set_slave(ctx_, 1) == 0 && modbus_connect(ctx_) == 0; }
  void Set(uint16_t* tab, int reg, const QByteArray& bytes) {
    std::lock_guard<std::mutex> lock(m_);
    for (int i = 0; i + 1 < bytes.size(); i += 2) tab[reg + i / 2] = quint16((quint8(bytes[i]) << 8) | quint8(bytes[i + 1]));
  }

  modbus_t* ctx_;
  modbus_mapping_t* map_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex m_;
};
