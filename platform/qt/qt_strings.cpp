#include "platform/qt/qt_strings.h"

#include "platform/rules/texts_by_id.h"

namespace {

constexpr TextById kStrings[] = {
    {IDP_NO_DISPLAY, "%1：没有可用的图形显示（DISPLAY 未设置），无法启动。"},
    {IDP_DISPLAY_LOST, "%1：与图形显示的连接已断开，程序结束。"},
    {IDP_NO_WAYLAND_DISPLAY, "%1：无法连接 Wayland 图形显示“%2”，无法启动。"},
    {IDP_NO_PLATFORM_PLUGIN, "%1：找不到 Qt 的图形平台插件“%2”，无法启动。"},
    {IDP_PLATFORM_FAILED, "%1：Qt 的图形平台插件“%2”未能打开图形显示，无法启动。"},
    {IDP_NO_X_SERVER, "%1：无法连接 X 服务器（DISPLAY=%2），无法启动。"},
    {IDP_X_SERVER_SILENT, "%1：X 服务器（DISPLAY=%2）接受了连接，但一直没有应答，无法启动。"},
    {IDP_WAYLAND_SILENT, "%1：Wayland 图形显示“%2”接受了连接，但一直没有应答，无法启动。"},
    {IDP_PLATFORM_FAILED_ON, "%1：Qt 的图形平台插件“%2”未能打开图形显示（%3），无法启动。"},
    {IDP_NO_CHINESE_FONT,
     "%1：找不到中文字体，界面文字会显示为方框；请安装 fonts-arphic-uming 软件包（sudo apt-get "
     "install fonts-arphic-uming）。"},
};

}  // namespace

const char* FindQtString(unsigned id) {
    return FindText(kStrings, id);
}
