#!/bin/sh
killall softcam
softcam &
