<?xml version="1.0" encoding="UTF-8"?>
<!-- SPDX-FileCopyrightText: 2026 The Headliner developers -->
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!--
  moreover.xsl - reads feeds whose root element is "moreovernews": a flat
  list of "article" elements, each with url, headline_text, source,
  media_type, cluster, tagline, document_url and harvest_time. There is no
  channel element in this dialect, so the whole document becomes one
  channel, described by its first article.

  Writes the normalised news document the reader parses:

    <rdf:RDF>                       root, in the RDF syntax namespace
      <channel>                     RSS 0.90 namespace, unprefixed
        <title/>                    first article's cluster, or "Moreover news"
        <link/>                     first article's document_url
        <description/>
        <lastBuildDate/>            first article's harvest_time, when present
        <item> <title/> <link/> <description/> </item> ...
      </channel>
    </rdf:RDF>

  Each article is an item: title = headline_text, link = url, description =
  "source - harvest_time" (either half alone when the other is blank).
  Everything is copied as text.
-->
<xsl:stylesheet version="1.0"
    xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
    xmlns="http://my.netscape.com/rdf/simple/0.9/">

  <xsl:output method="xml" encoding="UTF-8" indent="yes"/>

  <xsl:variable name="defaultTitle" select="'Moreover news'"/>

  <!-- Always exactly one root element; any other root gives a channel-less
       result rather than no document at all. -->
  <xsl:template match="/">
    <rdf:RDF>
      <xsl:apply-templates select="moreovernews"/>
    </rdf:RDF>
  </xsl:template>

  <!-- A document without articles is still a channel, just an empty one. -->
  <xsl:template match="moreovernews">
    <xsl:variable name="first" select="article[1]"/>
    <xsl:variable name="cluster" select="normalize-space($first/cluster)"/>
    <xsl:variable name="harvested" select="normalize-space($first/harvest_time)"/>
    <channel>
      <title>
        <xsl:choose>
          <xsl:when test="$cluster != ''"><xsl:value-of select="$cluster"/></xsl:when>
          <xsl:otherwise><xsl:value-of select="$defaultTitle"/></xsl:otherwise>
        </xsl:choose>
      </title>
      <link><xsl:value-of select="normalize-space($first/document_url)"/></link>
      <description>
        <xsl:value-of select="$defaultTitle"/>
        <xsl:if test="$cluster != ''">
          <xsl:value-of select="concat(': ', $cluster)"/>
        </xsl:if>
      </description>
      <!-- Without a harvest time the element is left out and the reader
           stamps the channel with the time it was read. -->
      <xsl:if test="$harvested != ''">
        <lastBuildDate><xsl:value-of select="$harvested"/></lastBuildDate>
      </xsl:if>
      <xsl:apply-templates select="article"/>
    </channel>
  </xsl:template>

  <xsl:template match="article">
    <xsl:variable name="source" select="normalize-space(source)"/>
    <xsl:variable name="harvested" select="normalize-space(harvest_time)"/>
    <item>
      <title><xsl:value-of select="normalize-space(headline_text)"/></title>
      <link><xsl:value-of select="normalize-space(url)"/></link>
      <description>
        <xsl:value-of select="$source"/>
        <xsl:if test="$source != '' and $harvested != ''">
          <xsl:text> - </xsl:text>
        </xsl:if>
        <xsl:value-of select="$harvested"/>
      </description>
    </item>
  </xsl:template>

</xsl:stylesheet>
